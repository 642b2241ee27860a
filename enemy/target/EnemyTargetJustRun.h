#pragma once
// The target of an enemy that charges straight ahead: the point on the first obstacle in front of
// it, kept once found.
#include "enemy/target/EnemyTarget.h"

class EnemyTargetJustRun : public EnemyTarget {
    QV_COMPONENT(EnemyTargetJustRun, EnemyTarget, "EnemyTargetJustRun")
    QV_FIELDS(collisionHeight, obstacleLayer)

public:
    float collisionHeight = 0.3f;
    int obstacleLayer = 0;

    void CalculateTarget() override;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::GameObject> _targetObject;
};
