/*
 * Keeps a point on a circle round the chooser's target and lets the base class steer the pet to
 * it. Update first syncs its own copy of the target, then turns the point, then casts a ray from
 * where the muzzle would be to pick the turning speed for the next frame. The base Update runs
 * last and reads the fresh point through _getTargetPosition.
 */
#include "hero/pet/PetRunAttack.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "hero/pet/LogicPetAttackBulletTarget.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(PetRunAttack)

using Engine::Vector3;
namespace M = Engine::Math;

namespace {

const Engine::Transform* Live(const GameTransform* t) { return t != nullptr ? t->realTransform.get() : nullptr; }

} // namespace

bool PetRunAttack::_circles() const
{
    const LogicPetAttackBulletTarget* chooser = targetComp.get();
    const Engine::Transform* live = Live(_lastTarget ? &*_lastTarget : nullptr);
    // The null check on live matters: without it two missing targets would compare equal and count
    // as circling.
    return live != nullptr && chooser != nullptr && Live(chooser->lastTarget()) == live;
}

void PetRunAttack::Update()
{
    const float dt = Engine::Time::deltaTime();
    const LogicPetAttackBulletTarget* chooser = targetComp.get();
    const GameTransform* next = chooser != nullptr ? chooser->lastTarget() : nullptr;
    const Vector3 pet = transform()->position();
    if (Live(next) != Live(_lastTarget ? &*_lastTarget : nullptr)) {
        _lastTarget.reset();
        if (Live(next) != nullptr) {
            _lastTarget = *next;
            Vector3 away = pet - next->position;
            away.y = 0.0f;
            // The circle starts on the side where the pet already is, so it need not cross the
            // target first.
            _currentStayPos = next->position + M::Normalize(away) * attackStayRadius;
            _currentRotateSpeed = rotateSpeedOnAttack;
        }
    } else if (_lastTarget) {
        _lastTarget->Update();
    }
    if (Live(_lastTarget ? &*_lastTarget : nullptr) != nullptr) {
        const Vector3 target = _lastTarget->position;
        if (outForce != Vector3(0.0f)) {
            _currentStayPos = _currentStayPos + outForce * dt / 2.0f;
        }
        const Engine::Quaternion r = M::LookRotation(_currentStayPos - target) * M::Euler(0.0f, _currentRotateSpeed * dt, 0.0f);
        // Setting the length back to attackStayRadius means the push from outForce only shifts the
        // point round the target, never nearer or farther. At 30 degrees per second a 0.02 s frame
        // turns it by 0.6 degrees.
        _currentStayPos = target + M::Normalize(M::Rotate(r, M::kForward)) * attackStayRadius;
        const LogicPetAttackBullet* attack = chooser->petAttack.get();
        const Engine::Transform* mz = attack != nullptr ? attack->muzzle.get() : nullptr;
        const PlayerController* squad = PlayerController::getInstance();
        if (mz != nullptr && squad != nullptr) {
            // Carries the muzzle's offset from the pet over to the circle point, so the ray tests
            // the line of fire from there and not from the pet's present place.
            Vector3 o = _currentStayPos + (mz->position() - pet);
            o.y = mz->position().y;
            const Vector3 line = target - o;
            const bool blocked = Engine::Physics::Raycast(o, line, M::Magnitude(line), squad->obstacleLayer);
            _currentRotateSpeed = blocked ? rotateSpeedCantAttack : rotateSpeedOnAttack;
        }
    }
    PetRun::Update();
}

Vector3 PetRunAttack::_getTargetPosition() const
{
    if (!_circles()) {
        return PetRun::_getTargetPosition();
    }
    // The height ignores the target: it comes from the formation offset plus the wander height.
    return Vector3(_currentStayPos.x, stayPosition.y + _currentStayPosition.y, _currentStayPos.z);
}

} // namespace Game
