#pragma once
// The shotgun: a volley of pellets spread flat around the line to the target, each starting a
// random distance ahead of the muzzle; a pellet hit pushes the enemy back along the pellet's own
// direction, fires the damage triggers and leaves blast visuals where it hit.
#include "hero/gun/GunBase.h"

#include <vector>

namespace Gun {

class ShotGun : public GunBase {
    QV_TYPE_NAME("Gun.ShotGun")

public:
    float shootAngle = 30.0f;
    float beatBackDistance = 3.0f;
    float beatBackSpeed = 15.0f;
    int bulletAmount = 0;
    float bulletRandStartDistance = 1.0f;
    Engine::Ref<Engine::GameObject> bullet;
    std::vector<Engine::Ref<Engine::GameObject>> bombPrefabs;
    QV_JSON(ShotGun, shootRange, shootLayer, obstacleLayer, selectType, shootAngle, beatBackDistance, beatBackSpeed,
        bulletAmount, bulletRandStartDistance, bullet, bombPrefabs)

    void Initialize(Engine::GameObject* gameObject) override;
    // target must be present.
    void Shoot(Game::PlayerBuffs* self, int actIndex, float damage, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const Game::GameTransform* target, const ShootCheckTarget& checkFunc,
        const ShootTarget& damageFunc) override;
};

} // namespace Gun
