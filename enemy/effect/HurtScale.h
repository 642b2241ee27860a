#pragma once
// A scale pulse on each hit: grows to the target scale, holds, and recovers to the scale it had
// at the first hit.
#include "enemy/effect/EnemyHurtEffect.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace Game {

class HurtScale : public EnemyHurtEffect {
    QV_COMPONENT(HurtScale, EnemyHurtEffect, "Game.HurtScale")
    QV_FIELDS(target, targetScale, changeSpeed, keepTime, recoverSpeed, hasExitTime)

public:
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 targetScale{1.0f};
    float changeSpeed = 2.0f;
    float keepTime = 2.0f;
    float recoverSpeed = 2.0f;
    bool hasExitTime = false;

    void OnHurt(Engine::GameObject* enemy) override;
    void Update() override;
    int status() const { return _status; }

private:
    // 0 idle, 1 growing, 2 holding, 3 recovering.
    int _status = 0;
    Engine::Vector3 _oriScale{1.0f};
    float _changeTick = 0.0f;
};

} // namespace Game
