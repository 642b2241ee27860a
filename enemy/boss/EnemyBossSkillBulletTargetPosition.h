#pragma once
// A shot adjuster: a random turn of up to angleRandom degrees, aimed along the shot as far as
// the target.
#include "enemy/boss/EnemyBossSkillBullet.h"

class EnemyBossSkillBulletTargetPosition : public EnemyBossSkillBullet::BulletCaculate {
    QV_COMPONENT(EnemyBossSkillBulletTargetPosition, EnemyBossSkillBullet::BulletCaculate,
        "EnemyBossSkillBulletTargetPosition")
    QV_FIELDS(angleRandom)

public:
    float angleRandom = 0.0f;

    void DoCaculate(Engine::Vector3& muzzlePosition, Engine::Vector3& muzzleDirection, const Engine::Transform* target,
        Engine::Vector3& targetPosition) override;
};
