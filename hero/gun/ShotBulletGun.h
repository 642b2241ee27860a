#pragma once
// The chained-shot gun: one bullet at the target and, under the angle-fan buff, one more at each
// of a few other enemies drawn from a sweep ahead of the muzzle. No push-back, no modifiers.
#include "hero/gun/GunBase.h"

#include <vector>

namespace Gun {

class ShotBulletGun : public GunBase {
    QV_TYPE_NAME("Gun.ShotBulletGun")

public:
    Engine::Ref<Engine::GameObject> bullet;
    QV_JSON(ShotBulletGun, shootRange, shootLayer, obstacleLayer, selectType, bullet)

    void Initialize(Engine::GameObject* gameObject) override;
    void Shoot(Game::PlayerBuffs* self, int actIndex, float damage, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const Game::GameTransform* target, const ShootCheckTarget& checkFunc,
        const ShootTarget& damageFunc) override;

private:
    void _fireOne(const Engine::Vector3& muzzlePosition, const Engine::Vector3& forward, const Game::GameTransform* target,
        float damage, const ShootCheckTarget& checkFunc, const ShootTarget& damageFunc) const;

    // Sweep candidates of one shot; capacity kept, so a shot allocates nothing once warm.
    std::vector<Engine::Transform*> _candidates;
};

} // namespace Gun
