#pragma once
// A pooled explosion where the enemy died, at once or after a delay of logic time.
#include "enemy/effect/EnemyDeadEffect.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "framework/timer/TimerBase.h"

class EnemyDeadExplode : public EnemyDeadEffect {
    QV_COMPONENT(EnemyDeadExplode, EnemyDeadEffect, "EnemyDeadExplode")
    QV_FIELDS(explodePrefab, explodeTime, delayTime)

public:
    Engine::Ref<Engine::GameObject> explodePrefab;
    // Seconds of unscaled time before the instance goes back to the pool.
    float explodeTime = 1.0f;
    // Milliseconds of logic time.
    int delayTime = 800;

    void PlayEffect(Engine::GameObject* enemy) override;

private:
    static void _explode(const Engine::GameObject* prefab, const Engine::Vector3& position,
        const Engine::Quaternion& rotation, float explodeTime);

    Engine::Vector3 _enemyPos{0.0f};
    Engine::Quaternion _enemyRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
