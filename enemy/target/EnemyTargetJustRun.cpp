/*
 * Aims a charging enemy at a helper object placed where a forward ray hits an obstacle. Awake
 * creates that object, and the search needs it to set a target.
 */
#include "enemy/target/EnemyTargetJustRun.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"

QV_REGISTER_TYPE(EnemyTargetJustRun)

void EnemyTargetJustRun::Awake()
{
    target = Engine::Ref<Engine::GameObject>();
    _targetObject = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("targetObject"));
}

void EnemyTargetJustRun::OnDestroy()
{
    if (Engine::GameObject* point = _targetObject.get()) {
        Engine::Destroy(point);
    }
}

void EnemyTargetJustRun::FixedUpdate()
{
    // Once a point is found the periodic search stops, so the target stays put while the enemy
    // moves.
    if (!target) {
        EnemyTarget::FixedUpdate();
    }
}

void EnemyTargetJustRun::CalculateTarget()
{
    Engine::GameObject* point = _targetObject.get();
    const Engine::Vector3 at = transform()->position();
    Engine::RaycastHit hit;
    // The ray runs at the world height collisionHeight; the point is then set at the enemy's own
    // height.
    if (point != nullptr && Engine::Physics::Raycast(Engine::Vector3(at.x, collisionHeight, at.z), transform()->forward(),
                                hit, 1000.0f, obstacleLayer)) {
        point->transform()->SetPosition(Engine::Vector3(hit.point.x, at.y, hit.point.z));
        const Engine::Vector3 facing(hit.normal.x, 0.0f, hit.normal.z);
        // A level surface has no horizontal normal to face along, so the rotation is left alone.
        if (Engine::Math::SqrMagnitude(facing) > 0.0f) {
            point->transform()->SetRotation(Engine::Math::LookRotation(facing));
        }
        target = Engine::Ref<Engine::GameObject>(point);
    } else {
        target = Engine::Ref<Engine::GameObject>();
    }
}
