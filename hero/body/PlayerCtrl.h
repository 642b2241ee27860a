#pragma once
// The component on every spawned hero object: binds the hero's battle record to the object,
// prepares its buffs the first time it fights, starts its attack scheduler, drives the attack,
// facing and death animation, and deals the contact check with enemies every logic frame.
#include "engine/Component.h"
#include "framework/effect/HurtEffect.h"
#include "engine/Event.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/timer/TimerBase.h"
#include "hero/body/LogicPlayer.h"
#include "hero/effect/PlayerScale.h"

#include <array>
#include <vector>

namespace Engine {
class Collider;
} // namespace Engine

namespace Game {

class PlayerBuffs;

class PlayerCtrl : public Engine::Component {
    QV_COMPONENT(PlayerCtrl, Engine::Component, "Game.PlayerCtrl")

public:
    LogicPlayer logic;
    // Played and spawned on every damaging hit.
    Engine::Ref<Engine::AudioSource> hurtAudio;
    std::vector<HurtEffect> hurtEffects;
    Game::GameShootEffect dodgeEffects;
    QV_FIELDS(logic, hurtAudio, hurtEffects, dodgeEffects)
    // Raised at the end of initialisation.
    Engine::Event<> onInit;

    // Once per spawn, after logic.info is set.
    void Initialize();
    void OnHurt();
    void OnDodge();
    void OnPlayerDead();
    // The end of the death animation: the hero's pets are told and its buffs cleared. Runs once,
    // from the "DoDead" event or, when that never comes, from a fallback on the logic clock.
    void OnDeadTime();
    // Logic ms after which a death whose "DoDead" event never came is finished anyway: the death
    // clip's length and a little more.
    static int DeathFallbackMs(const Engine::Animator* anim);
    // What a computed sub-buff reads as its hero's attack: the attack buff's share of the
    // attack (whole), or the attack itself without such a buff.
    static float AttackOwnerValue(float attackBuff, int32_t attack);

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    float deadDownTime() const { return _deadDownTime; }
    bool deadTimeDone() const { return _deadTimeDone; }

private:
    bool _onTouchCheck(int time);
    void _createBornBuffs(PlayerBuffs& buffs) const;

    Engine::Ref<Engine::Animator> _animator;
    Player::PlayerScale _scaleComp;
    float _animaUpSpeed = 1.0f;
    float _deadDownTime = 86400.0f;
    bool _deadTimeDone = false;
    Utility::TimerBase::TimerInfoPtr _touchTimer;
    Utility::TimerBase::TimerInfoPtr _deadTimer;
    // The contact check's own overlap results.
    std::vector<Engine::Collider*> _touchHits;
};

} // namespace Game
