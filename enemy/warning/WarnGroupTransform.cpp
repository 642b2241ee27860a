/*
 * Places one sub-marker per config entry, relative to the group's own pose. Awake fills entries
 * from their placeholders once; each OnAttackWarn then lays the whole pattern again, reusing
 * markers by index and returning the surplus to the pool.
 */
#include "enemy/warning/WarnGroupTransform.h"

#include "enemy/warning/WarnPool.h"

QV_REGISTER_TYPE(WarnGroupTransform)

void WarnGroupTransform::Awake()
{
    const Engine::Transform* group = transform();
    for (TransformConfig& config : configs) {
        // An entry without a placeholder keeps its configured position and rotation.
        if (const Engine::Transform* placeholder = config.trans.get()) {
            config.position = placeholder->position() - group->position();
            config.rotation = Engine::Math::EulerAngles(
                Engine::Math::FromToRotation(placeholder->forward(), group->forward()));
        }
    }
}

void WarnGroupTransform::OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target)
{
    Engine::Transform* group = transform();
    _attackWarnCount = 0;
    if (isWorldSpace) {
        // Cleared before r is read below, so r is the identity and the offsets are added unturned.
        group->SetRotation(Engine::Math::Identity());
    }
    const Engine::Vector3 g = group->position();
    const Engine::Quaternion r = group->rotation();
    for (const TransformConfig& config : configs) {
        Engine::GameObject* sub = WarnPool::Next(_attackWarnInsts, _attackWarnCount, attackWarnPrefab.get(), &attackWarnScale);
        if (sub == nullptr) {
            continue;
        }
        ++_attackWarnCount;
        // The offset turns with the group: with the group turned 180 degrees about the vertical
        // axis, an offset of (0, 0, 2) lands at g + (0, 0, -2).
        sub->transform()->SetPositionAndRotation(
            g + Engine::Math::Rotate(r, config.position), r * Engine::Math::Euler(config.rotation));
        EnemyAttackBullet::IEnemyAttackWarn* nested = EnemyAttackBullet::FindWarn(sub);
        // Without a muzzle the sub-markers are still placed, but nested ones are not laid out.
        if (nested != nullptr && muzzle != nullptr) {
            // Nested markers are laid out as if fired from the muzzle.
            group->SetPositionAndRotation(muzzle->position(), muzzle->rotation());
            nested->OnAttackWarn(self, group, target);
            group->SetPositionAndRotation(g, r);
        }
    }
    WarnPool::Trim(_attackWarnInsts, _attackWarnCount);
}

void WarnGroupTransform::OnDisable()
{
    WarnPool::Trim(_attackWarnInsts, 0);
    _attackWarnCount = 0;
}
