#pragma once
// An entrance thrown in an arc to a random point of a ring around the spawn point.
#include "enemy/appear/IEnemyAppearMove.h"
#include "enemy/boss/EnemyBossSummonAppearThrowNode.h"

class EnemyAppearThrow : public IEnemyAppearMove {
    QV_COMPONENT(EnemyAppearThrow, IEnemyAppearMove, "EnemyAppearThrow")
    QV_FIELDS(throwInfo, randRadiusMin, randRadiusMax)

public:
    EnemyBossSummonAppearThrowNode::ThrowInfo throwInfo;
    float randRadiusMin = 0.0f;
    float randRadiusMax = 0.0f;

    void StartAppear(Callback callback) override;
};
