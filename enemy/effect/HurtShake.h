#pragma once
// A shake on each hit: the target walks a path of local positions and back to where it was.
#include "enemy/effect/EnemyHurtEffect.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include <vector>

namespace Game {

class HurtShake : public EnemyHurtEffect {
    QV_COMPONENT(HurtShake, EnemyHurtEffect, "Game.HurtShake")
    QV_FIELDS(shakeTarget, shakeSpeed, shakePath, hasExitTime)

public:
    Engine::Ref<Engine::Transform> shakeTarget;
    float shakeSpeed = 1.0f;
    std::vector<Engine::Vector3> shakePath;
    bool hasExitTime = false;

    void OnHurt(Engine::GameObject* enemy) override;
    void Update() override;

private:
    int _pathIndex = 0;
    bool _isShaking = false;
    Engine::Vector3 _oriPos{0.0f};
};

} // namespace Game
