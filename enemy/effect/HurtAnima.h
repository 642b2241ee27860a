#pragma once
// The hurt clip: a hit on an enemy that is free to react puts it into the hurt state for the
// length of its "hurt01" clip, which stops its movement and attacks meanwhile.
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/effect/EnemyHurtEffect.h"
#include "enemy/move/EnemyRun.h"
#include "engine/Resources.h"

namespace Game {

class HurtAnima : public EnemyHurtEffect {
    QV_COMPONENT(HurtAnima, EnemyHurtEffect, "Game.HurtAnima")
    QV_FIELDS(animator, runCtrl, animaMaxTime)

public:
    Engine::Ref<EnemyAnimator> animator;
    Engine::Ref<EnemyRun> runCtrl;
    // The hurt clip's length; 0: read from the clip.
    float animaMaxTime = 0.0f;

    void OnHurt(Engine::GameObject* enemy) override;
    void OnHurtEnd();
    void Update() override;

private:
    float _animaTimeTick = 0.0f;
};

} // namespace Game
