#pragma once
// The component on every pet: makes the pet live for its owner hero, lets it decay over time,
// keeps it safe for a while after its birth, plays its hurt and dodge feedback, and ends it with
// its death effects (when the owner's pet-death buff says so), on its own or with its owner.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/timer/TimerBase.h"
#include "hero/pet/LogicPet.h"
#include "hero/pet/LogicPetAttack.h"
#include "hero/pet/PetRun.h"

#include <vector>

namespace Game {

class LogicPlayer;

class PetCtrl : public Engine::Component {
    QV_COMPONENT(PetCtrl, Engine::Component, "Game.PetCtrl")

public:
    LogicPet logic;
    // Looked up on the same object when not set.
    Engine::Ref<PetRun> runCtrl;
    LogicPetAttack attackCtrl;
    Engine::Ref<Engine::AudioSource> hurtAudio;
    // Switched on by the owner's pet-death buff: the main group by its value, the others by the
    // bits of its parameter.
    Game::GameShootEffect deadEffects;
    std::vector<Game::GameShootEffect> exDeadEffects;
    Game::GameShootEffect dodgeEffects;
    bool isHasDeadAnima = true;
    // Shown while the birth protection lasts.
    Engine::Ref<Engine::GameObject> nodeBornDamageResist;
    QV_FIELDS(logic, runCtrl, attackCtrl, hurtAudio, deadEffects, exDeadEffects, dodgeEffects, isHasDeadAnima, nodeBornDamageResist)

    // Makes the pet live for its owner (right after it is created or has landed).
    void Initialize(LogicPlayer* owner);
    void OnHurt();
    void OnDodge();
    // Starts the death: the death animation, or the end at once.
    void OnPetDead();
    // The end of the death; runs once.
    void DoDead();
    // The owner while its hero object exists.
    LogicPlayer* Owner() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _onDecay(int time);
    void _leaveSquad();
    // The pet damage the death effects deal: the first attack action's while it exists.
    void _setPetDamageFunc();

    Engine::Ref<Engine::Animator> _animator;
    Utility::TimerBase::TimerInfoPtr _decayTimer;
    Utility::TimerBase::TimerInfoPtr _deadTimer;
    int _nextDecayTime = 0;
    PlayerEvent::Listener::Id _petDeadListener = 0;
};

} // namespace Game
