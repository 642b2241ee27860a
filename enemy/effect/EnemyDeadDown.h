#pragma once
// The body sinks into the ground after a short delay, until the brain destroys it.
#include "enemy/effect/EnemyDeadEffect.h"

class EnemyDeadDown : public EnemyDeadEffect {
    QV_COMPONENT(EnemyDeadDown, EnemyDeadEffect, "EnemyDeadDown")
    QV_FIELDS(downSpeed, delayTime)

public:
    float downSpeed = 0.2f;
    float delayTime = 0.8f;

    void PlayEffect(Engine::GameObject* enemy) override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _enemy;
    float _deadDownTimeCount = 0.0f;
};
