#include "enemy/attack/EnemyAttackBullet.h"

QV_REGISTER_TYPE(EnemyAttackBullet)

namespace {

// The look rotation of d with its yaw turned by yawDelta degrees, applied to the forward axis.
Engine::Vector3 TurnYaw(const Engine::Vector3& d, float yawDelta)
{
    Engine::Vector3 euler = Engine::Math::EulerAngles(Engine::Math::LookRotation(d, Engine::Math::kUp));
    euler.y += yawDelta;
    return Engine::Math::Rotate(Engine::Math::Euler(euler), Engine::Math::kForward);
}

} // namespace

Engine::Vector3 EnemyAttackBullet::SpreadAngleDirection(const Engine::Vector3& d, float angle, int count, int i)
{
    if (count <= 1) {
        return TurnYaw(d, 0.0f);
    }
    return TurnYaw(d, -angle / 2.0f + angle / static_cast<float>(count - 1) * static_cast<float>(i));
}

Engine::Vector3 EnemyAttackBullet::SpreadSideOffset(const Engine::Vector3& d, float width, int count, int i)
{
    if (count <= 1) {
        return Engine::Math::kZero;
    }
    const Engine::Vector3 side = TurnYaw(d, 90.0f);
    return side * (width / static_cast<float>(count - 1) * static_cast<float>(i) - width / 2.0f);
}

EnemyAttackBullet::IEnemyAttackWarn* EnemyAttackBullet::FindWarn(const Engine::GameObject* marker)
{
    return marker != nullptr ? marker->GetComponent<IEnemyAttackWarn>() : nullptr;
}
