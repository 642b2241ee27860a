#pragma once
// Shakes the main camera when the enemy's death show ends, and vibrates the device.
#include "enemy/effect/EnemyDeadEffect.h"
#include "hero/camera/CameraShake.h"

#include <vector>

class EnemyDeadShake : public EnemyDeadEffect {
    QV_COMPONENT(EnemyDeadShake, EnemyDeadEffect, "EnemyDeadShake")
    QV_FIELDS(handheld, shakes)

public:
    bool handheld = true;
    std::vector<CameraShake::ShakeInfo> shakes;

    void PlayEffect(Engine::GameObject* enemy) override;
};
