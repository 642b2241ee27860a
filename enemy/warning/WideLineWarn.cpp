/*
 * Stretches this object into a flat lane when a warning comes, and keeps it hidden until then.
 */
#include "enemy/warning/WideLineWarn.h"

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "skill/owner/BuffOwner.h"

QV_REGISTER_TYPE(WideLineWarn)

void WideLineWarn::Awake() { gameObject()->SetActive(false); }

void WideLineWarn::OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target)
{
    (void)target;
    if (muzzle == nullptr) {
        return;
    }
    const Engine::Vector3 body = self.gameObject ? self.gameObject->transform()->position() : muzzle->position();
    const Engine::Vector3 start(body.x, yPos, body.z);
    Engine::Vector3 flat = muzzle->forward();
    // Levelled and normalised again, so a tilted muzzle still casts along the ground and
    // flyDistance is the true length of the ray.
    flat.y = 0.0f;
    flat = Engine::Math::Normalize(flat);
    Engine::RaycastHit hit;
    Engine::Vector3 end;
    if (Engine::Physics::Raycast(muzzle->position(), flat, hit, flyDistance, obstacleLayer)) {
        end = Engine::Vector3(hit.point.x, yPos, hit.point.z);
    } else {
        end = muzzle->position() + flat * flyDistance;
        end.y = yPos;
    }
    // The object sits midway and its z scale is the length: ends at z 0 and z 10 give position 5
    // and scale 10. Its rotation is left as it is.
    transform()->SetPosition((start + end) / 2.0f);
    transform()->SetLocalScale(Engine::Vector3(lineWidth, 1.0f, Engine::Math::Distance(start, end)));
    gameObject()->SetActive(true);
}
