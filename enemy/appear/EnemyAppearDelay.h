#pragma once
// An entrance that only waits, in physics-step time.
#include "enemy/appear/IEnemyAppearMove.h"

class EnemyAppearDelay : public IEnemyAppearMove {
    QV_COMPONENT(EnemyAppearDelay, IEnemyAppearMove, "EnemyAppearDelay")
    QV_FIELDS(delayTime)

public:
    float delayTime = 0.0f;

    void StartAppear(Callback callback) override;
    void FixedUpdate() override;

private:
    Callback _cbFunc;
    float _timeTick = 0.0f;
};
