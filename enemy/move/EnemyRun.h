#pragma once
// The enemy movement component. Only the knock-back ratio that hitters read is here so far;
// the movement itself comes with the enemies.
#include "engine/Component.h"

class EnemyRun : public Engine::Component {
    QV_COMPONENT(EnemyRun, Engine::Component, "EnemyRun")
    QV_FIELDS(beatBackForceRatio)

public:
    // Scales the knock-back this enemy receives.
    float beatBackForceRatio = 1.0f;
};
