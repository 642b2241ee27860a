/*
 * Runs a pet from birth to death. Initialize derives health and decay from the owner, puts the
 * pet's record on the squad's active list and hooks up the attack, animation, timer and owner
 * callbacks. Decay then takes health in small steps through the general damage call. Death starts
 * in OnPetDead and ends in DoDead, which the animation event, the fallback timer or a direct call
 * can reach, so the initialized flag guards it. OnDestroy drops the list entry, the owner listener
 * and the timers, also for a pet removed without dying.
 */
#include "hero/pet/PetCtrl.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Runtime.h"
#include "framework/container/Int32.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/body/LogicPlayer.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/PetRun.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>
#include <cstdint>

namespace Game {

QV_REGISTER_TYPE(PetCtrl)

namespace {

using BT = Skill::BuffTypeDef;

// Null when the hero object is gone, has no info or has no buffs, so callers must test the result.
PlayerBuffs* OwnerBuffs(const PetData& info)
{
    const LogicPlayer* owner = info.owner.Get();
    return owner != nullptr && owner->info != nullptr ? owner->info->buffs.get() : nullptr;
}

// Reads the buff under action index 0. A result of 0 can mean either no bonus or no owner, and
// callers treat both alike.
float OwnerValue(const PetData& info, BT type)
{
    PlayerBuffs* buffs = OwnerBuffs(info);
    return buffs != nullptr ? buffs->WithActionIndex(0, [&] { return buffs->GetBuffValue(type, 0.0f); }) : 0.0f;
}

// The upper bound is the largest float below 2^31. Converting a float outside the int range is
// undefined, hence the clamp before the cast.
int TruncToInt(float v) { return static_cast<int>(std::clamp(v, -2147483648.0f, 2147483520.0f)); }

} // namespace

void PetCtrl::Awake()
{
    if (Engine::GameObject* marker = nodeBornDamageResist.get()) {
        marker->SetActive(false);
    }
}

void PetCtrl::Initialize(LogicPlayer* owner)
{
    PetData& info = logic.info;
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    info.initialized = true;
    const int ownerMax = owner != nullptr && owner->info != nullptr ? owner->info->GetMaxHp() : 0;
    // With an owner maximum of 5000 and a ratio of 2500 the base is 1250.
    info.maxHp = TruncToInt(static_cast<float>(ownerMax) * static_cast<float>(info.maxHpRatio) / 10000.0f);
    // Health per step is the base times interval over total time: 20000 health, 10 ms and 20000 ms
    // give 10. The product is made in 64 bits so that it cannot overflow, and a total time below 1
    // turns decay off.
    info.autoDestroyHp = info.autoDestoryTime >= 1
        ? Utility::SaturateToInt32(static_cast<int64_t>(info.maxHp) * info.autoDestoryInterval / info.autoDestoryTime)
        : 0;
    // The owner must be set before GetMaxHp is called below, because that reads the health buff
    // through it.
    info.owner = PetOwner(owner);
    logic.gameObject = gameObject();
    info.hp = info.GetMaxHp();
    PlayerController* squad = PlayerController::getInstance();
    // The squad keeps the address of logic, not a copy, so this component must take it off the
    // list before it goes. A pet with no health is not listed.
    if (info.hp >= 1 && squad != nullptr) {
        squad->activePets.push_back(&logic);
    }
    attackCtrl.Init(owner);
    attackCtrl.onAttack.Add([this] {
        if (PetRun* run = runCtrl.get()) {
            run->isOnAttack = true;
        }
    });

    _animator = gameObject()->GetComponentInChildren<Engine::Animator>();
    if (Engine::Animator* anim = _animator.get()) {
        Utility::GameCustomEvent::GetGameCustomEvent(anim->gameObject())->RegisterEvent("DoDead", [this] { DoDead(); });
    }
    if (!runCtrl) {
        runCtrl = gameObject()->GetComponent<PetRun>();
    }
    if (PetRun* run = runCtrl.get()) {
        run->Init(owner);
    }

    if (info.autoDestroyHp >= 1) {
        // The first step comes one full interval after birth. The timer calls every 17 ms and
        // _onDecay decides whether a step is due, so an interval of 50 with calls at 17, 34 and 51
        // takes its first step at 51.
        _nextDecayTime = Utility::SaturatingAdd(g.timeCount, info.autoDestoryInterval);
        _decayTimer = g.timer.AddConstTimer(Utility::SaturatingAdd(g.timeCount, 17), 17,
            [pet = Engine::Ref<PetCtrl>(this)](int t) {
                PetCtrl* self = pet.get();
                return self != nullptr && self->_onDecay(t);
            },
            true);
    }

    // The buff lengthens the window in ms: 500 with a bonus of 300 protects for 800. If the sum is
    // 0 or less, the end time is 0 and the marker stays hidden.
    int window = info.bornDamageResistTime;
    if (const float bonus = OwnerValue(info, BT::TypePet_BornDmgResistTime); bonus != 0.0f) {
        window = Utility::SaturatingAdd(window, TruncToInt(bonus));
    }
    info.bornDamageResistTimeCount = window >= 1 ? Utility::SaturatingAdd(g.timeCount, window) : 0;
    if (Engine::GameObject* marker = nodeBornDamageResist.get()) {
        marker->SetActive(window > 0);
    }
    if ((info.hp != info.maxHp || window != info.bornDamageResistTime) && Engine::Debug::IsHeard()) {
        Engine::LogLine line;
        line << "PetCtrl " << gameObject()->name() << " health " << info.hp << " of " << info.maxHp << ", protected "
             << std::max(window, 0) << " ms";
        line.Log();
    }

    // The listener holds a Ref rather than a bare pointer, so an event arriving after the pet is
    // gone does nothing. The id is kept for removal in OnDestroy.
    if (owner != nullptr) {
        _petDeadListener = owner->events.AddListener(PlayerEvent::EventType::EvtTp_PetDead, [pet = Engine::Ref<PetCtrl>(this)](Engine::Object*) {
            if (PetCtrl* self = pet.get()) {
                self->OnPetDead();
            }
        });
    }
}

LogicPlayer* PetCtrl::Owner() const { return logic.info.owner.Get(); }

bool PetCtrl::_onDecay(int time)
{
    // Without an animator the decay ends for good. The handle is cleared first so that OnDestroy
    // has no finished timer to remove.
    if (!_animator) {
        _decayTimer = nullptr;
        return false;
    }
    if (time < _nextDecayTime) {
        return true;
    }
    // Counted from the current time, not from the planned one, so a late call is not followed by
    // catch-up steps.
    _nextDecayTime = Utility::SaturatingAdd(time, logic.info.autoDestoryInterval);
    // Decay steps are silent.
    const Engine::Ref<Engine::AudioSource> audio = hurtAudio;
    // OnHurt plays nothing while hurtAudio is empty. The source is taken out just for the damage
    // call and must be put back afterwards, or later real hits would be silent too.
    hurtAudio = nullptr;
    PlayerController::OnPlayerDamage(gameObject(), static_cast<float>(logic.info.autoDestroyHp), 0, 0);
    hurtAudio = audio;
    return true;
}

void PetCtrl::OnHurt()
{
    if (Engine::AudioSource* audio = hurtAudio.get()) {
        audio->Play();
    }
}

void PetCtrl::OnDodge() { dodgeEffects.Play(); }

void PetCtrl::OnPetDead()
{
    Engine::Animator* anim = _animator.get();
    if (anim == nullptr) {
        return;
    }
    // A pet without a death animation has no clip to wait for, so it ends at once.
    if (!isHasDeadAnima) {
        DoDead();
        return;
    }
    anim->SetBool("IsDead", true);
    // Repeated death events do not stack timers: a pending one blocks a second, and after DoDead
    // the cleared flag does.
    if (_deadTimer == nullptr && logic.info.initialized) {
        // The end comes with the death clip's "DoDead"; when that event never comes, a little after
        // the clip's length.
        GameLogicGlobal& g = *GameLogicGlobal::getInstance();
        _deadTimer = g.timer.AddTimer(Utility::SaturatingAdd(g.timeCount, PlayerCtrl::DeathFallbackMs(anim)),
            [pet = Engine::Ref<PetCtrl>(this)](int) {
                if (PetCtrl* self = pet.get()) {
                    // Cleared before DoDead, which would otherwise try to remove the timer that is
                    // running right now.
                    self->_deadTimer = nullptr;
                    self->DoDead();
                }
                return false;
            },
            true);
    }
}

void PetCtrl::DoDead()
{
    PetData& info = logic.info;
    if (!info.initialized) {
        return;
    }
    info.hp = 0;
    // Cleared before the effects play, so a second call, for example from the clip's event after
    // the fallback timer, returns at the check above.
    info.initialized = false;
    if (Engine::Debug::IsHeard()) {
        Engine::LogLine line;
        line << "PetCtrl " << gameObject()->name() << " down";
        line.Log();
    }
    if (_deadTimer != nullptr) {
        GameLogicGlobal::getInstance()->timer.RemoveTimer(_deadTimer);
        _deadTimer = nullptr;
    }
    // The main group needs a buff value of at least 1 after truncation; 0.5 does not open it.
    if (const float v = OwnerValue(info, BT::TypePet_DeadEffectOpen); v != 0.0f && TruncToInt(v) >= 1) {
        _setPetDamageFunc();
        if (Engine::Debug::IsHeard()) {
            const auto& damage = GameGlobalParam::getInstance()->petDamageFunc;
            Engine::LogLine line;
            line << "PetCtrl " << gameObject()->name() << " death effects, pet damage " << (damage ? damage() : 0);
            line.Log();
        }
        deadEffects.Play();
    }
    const PlayerBuffs* buffs = OwnerBuffs(info);
    // The parameter is a bit mask tested separately from the buff's value: 5 is binary 101 and
    // plays entries 0 and 2. Past 32 entries the bits repeat, so entry 32 shares bit 0 with entry
    // 0.
    const int bits = buffs != nullptr ? TruncToInt(buffs->GetBuffParam(BT::TypePet_DeadEffectOpen, 0.0f)) : 0;
    for (size_t i = 0; i < exDeadEffects.size(); ++i) {
        if ((static_cast<uint32_t>(bits) & (1u << (i % 32))) != 0) {
            _setPetDamageFunc();
            exDeadEffects[i].Play();
        }
    }
    // Done here so that the squad stops listing the pet at once. OnDestroy repeats it harmlessly,
    // since erasing a missing entry does nothing.
    _leaveSquad();
    Engine::Destroy(gameObject());
}

void PetCtrl::_setPetDamageFunc()
{
    // With no first action the global function stays as it was set before.
    if (attackCtrl.attackActions.empty() || !attackCtrl.attackActions.front()) {
        return;
    }
    // The function outlives the pet and the scene: once the action is gone it keeps the last value.
    const Engine::Ref<LogicPetAttack::AttackAction> action = attackCtrl.attackActions.front();
    GameGlobalParam::getInstance()->petDamageFunc = [action, last = action->CaculatePetAttackDamage()] {
        LogicPetAttack::AttackAction* act = action.get();
        return act != nullptr ? act->CaculatePetAttackDamage() : last;
    };
}

void PetCtrl::_leaveSquad()
{
    if (PlayerController* squad = PlayerController::getInstance()) {
        std::erase(squad->activePets, &logic);
    }
}

void PetCtrl::Update()
{
    if (!_animator) {
        return;
    }
    if (Engine::GameObject* marker = nodeBornDamageResist.get();
        marker != nullptr && marker->activeSelf() && GameLogicGlobal::getInstance()->timeCount >= logic.info.bornDamageResistTimeCount) {
        marker->SetActive(false);
    }
    // Follows the current action every frame, so the flag that the onAttack callback raises drops
    // again once the action has ended.
    if (PetRun* run = runCtrl.get()) {
        run->isOnAttack = static_cast<bool>(attackCtrl.currentAction);
    }
}

void PetCtrl::OnDestroy()
{
    // The squad's list holds this record by address.
    _leaveSquad();
    attackCtrl.Stop();
    // When the hero object is already gone there is nothing left to unregister from. Id 0 stands
    // for no listener.
    if (LogicPlayer* owner = Owner(); owner != nullptr && _petDeadListener != 0) {
        owner->events.RemoveListener(PlayerEvent::EventType::EvtTp_PetDead, _petDeadListener);
    }
    _petDeadListener = 0;
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    if (_decayTimer != nullptr) {
        g.timer.RemoveTimer(_decayTimer);
        _decayTimer = nullptr;
    }
    if (_deadTimer != nullptr) {
        g.timer.RemoveTimer(_deadTimer);
        _deadTimer = nullptr;
    }
}

} // namespace Game
