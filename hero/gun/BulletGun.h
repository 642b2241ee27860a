#pragma once
// The usual hero gun: one shot becomes a ring, or an angle fan times a side-by-side row, of
// bullets from the pool, all sharing one modifier record filled from the hero's shooting buffs;
// every hit pushes the enemy back along its bullet's flat direction.
#include "hero/gun/GunBase.h"

#include <vector>

namespace Gun {

class BulletGun : public GunBase {
    QV_TYPE_NAME("Gun.BulletGun")

public:
    Engine::Ref<Engine::GameObject> bullet;
    std::vector<Engine::Ref<Engine::GameObject>> bulletReplace;
    float beatBackDistance = 0.0f;
    float beatBackSpeed = 15.0f;
    bool isUseTargetDirection = true;
    bool lockBulletY = true;
    float circleZRadius = 0.0f;
    float circleZAmount = 0.0f;
    QV_JSON(BulletGun, shootRange, shootLayer, obstacleLayer, selectType, bullet, bulletReplace, beatBackDistance,
        beatBackSpeed, isUseTargetDirection, lockBulletY, circleZRadius, circleZAmount)

    void Initialize(Engine::GameObject* gameObject) override;
    // target must be present.
    void Shoot(Game::PlayerBuffs* self, int actIndex, float damage, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const Game::GameTransform* target, const ShootCheckTarget& checkFunc,
        const ShootTarget& damageFunc) override;

    // The template a bullet of this shot uses under the bullet-replace buff; null fires nothing.
    Engine::GameObject* BulletTemplate(Game::PlayerBuffs* self) const;
};

} // namespace Gun
