#pragma once
// A shot adjuster for tests: it turns every shot it is given onto a fixed direction and moves its
// aim by a fixed offset, and counts its calls.
#include "enemy/boss/EnemyBossSkillBullet.h"

namespace TestSupport {

class ShotAdjust : public EnemyBossSkillBullet::BulletCaculate {
    QV_COMPONENT(ShotAdjust, EnemyBossSkillBullet::BulletCaculate, "TestSupport.ShotAdjust")

public:
    Engine::Vector3 direction{1.0f, 0.0f, 0.0f};
    Engine::Vector3 aimOffset{0.0f};
    int calls = 0;

    void DoCaculate(Engine::Vector3& muzzlePosition, Engine::Vector3& muzzleDirection, const Engine::Transform* target,
        Engine::Vector3& targetPosition) override;
};

} // namespace TestSupport
