#pragma once
// The oldest hero logic: a float health and a gun of the older kind, with the death reaction.
// Named apart from Player::PlayerLogic.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "hero/older/BaseGun.h"
#include "hero/older/OldDeadSink.h"
#include "hero/older/PlayerOldInfo.h"

class PlayerLogic : public Engine::Component {
    QV_COMPONENT(PlayerLogic, Engine::Component, "PlayerLogic")

public:
    Engine::Ref<BaseGun> gun;
    PlayerOldInfo info;
    QV_FIELDS(gun, info)

    void Awake() override;
    void FixedUpdate() override;

    void OnPlayerDead();
    void OnDeadTime();
    float deadDownTime() const { return _sink.deadDownTime(); }

private:
    Engine::Ref<Engine::Animator> _animator;
    OldDeadSink _sink;
};
