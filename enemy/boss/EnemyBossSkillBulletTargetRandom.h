#pragma once
// A shot adjuster: a random aim point on a ring (around the target or the shot's start), tried
// up to ten times for walkable ground.
#include "enemy/boss/EnemyBossSkillBullet.h"

class EnemyBossSkillBulletTargetRandom : public EnemyBossSkillBullet::BulletCaculate {
    QV_COMPONENT(EnemyBossSkillBulletTargetRandom, EnemyBossSkillBullet::BulletCaculate,
        "EnemyBossSkillBulletTargetRandom")
    QV_FIELDS(randRadiusMin, randRadiusMax, isRoundTarget)

public:
    float randRadiusMin = 0.0f;
    float randRadiusMax = 0.0f;
    bool isRoundTarget = false;

    void DoCaculate(Engine::Vector3& muzzlePosition, Engine::Vector3& muzzleDirection, const Engine::Transform* target,
        Engine::Vector3& targetPosition) override;
};
