#pragma once
// A flash on each hit: the instanced clips' emission is on for a while.
#include "enemy/effect/EnemyHurtEffect.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationInstancing.h"

namespace Game {

class HurtWhite : public EnemyHurtEffect {
    QV_COMPONENT(HurtWhite, EnemyHurtEffect, "Game.HurtWhite")
    QV_FIELDS(animaInst, lastTime, hasExitTime)

public:
    Engine::Ref<Engine::AnimationInstancing> animaInst;
    float lastTime = 1.0f;
    bool hasExitTime = false;

    void OnHurt(Engine::GameObject* enemy) override;
    void ChangeToWhite();
    void RevertWhite();
    void Update() override;

private:
    bool _isWhiting = false;
    float _timeTick = 0.0f;
};

} // namespace Game
