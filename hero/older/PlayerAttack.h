#pragma once
// The older attack: every 0.5 s of physics steps, a living hero with an enemy within its
// vigilance radius shoots its gun, and stops once none is left.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "hero/older/BaseGun.h"

class PlayerAttack : public Engine::Component {
    QV_COMPONENT(PlayerAttack, Engine::Component, "PlayerAttack")

public:
    Engine::Ref<BaseGun> gun;
    float vigilanceRadius = 15.0f;
    int enemyLayer = 0;
    QV_FIELDS(gun, vigilanceRadius, enemyLayer)

    void Awake() override;
    void FixedUpdate() override;

private:
    float _checkStateTimeTick = 0.0f;
    Engine::Ref<Engine::Animator> _animator;
};
