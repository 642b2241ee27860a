/*
 * Schedules a hero's attacks from a logic timer and holds the interval, MP and buff rules that the
 * actions share. Init binds the actions to the hero and starts the timer. Each OnUpdate then
 * either waits for currentAction to end or offers the turn to the actions in list order, so an
 * earlier action wins. The normal tick and the forced MP use both start an attack through
 * _doAttackBegan, and animation events go to currentAction alone.
 */
#include "hero/attack/LogicPlayerAttack.h"

#include "battle/ui/GlobalMp.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "hero/body/PlayerCtrl.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/move/PlayerRun.h"

namespace Game {

QV_REGISTER_TYPE(LogicPlayerAttack::AttackAction)

namespace {

using Time = Skill::BuffOwner::TriggerBuffTime;

PlayerBuffs* BuffsOf(const LogicPlayer* player)
{
    return player != nullptr && player->info != nullptr ? player->info->buffs.get() : nullptr;
}

} // namespace

int LogicPlayerAttack::AttackAction::EffectiveInterval() const
{
    PlayerBuffs* buffs = BuffsOf(self);
    const int s = buffs != nullptr
        ? buffs->CaculateBuffValueMultiply(1000, Skill::BuffTmpl::Type_ShootSpeed, 1, actionIndex)
        : 1000;
    // A shoot speed that rounds to nothing stops the action rather than dividing by zero.
    if (s <= 0) {
        return INT32_MAX;
    }
    // The buff value is a per mille speed, so an interval of 1000 at speed 1250 becomes 800, and
    // at 500 becomes 2000. The product is formed in 64 bits because it can exceed an int.
    return static_cast<int>(static_cast<int64_t>(attackInterval) * 1000 / s);
}

bool LogicPlayerAttack::AttackAction::CheckInterval(int attackWaitTime) const
{
    return attackWaitTime >= EffectiveInterval();
}

// Success changes the hero's MP, so call this only after the other checks have passed. One full
// gauge is subtracted rather than the MP being cleared: with a gauge of 100, 130 MP leaves 30.
bool LogicPlayerAttack::AttackAction::TrySpendMp() const
{
    if (!isNeedMp) {
        return true;
    }
    if (self == nullptr || self->info == nullptr || self->info->mp < GameLogicGlobal::maxMp) {
        return false;
    }
    self->info->mp -= GameLogicGlobal::maxMp;
    return true;
}

void LogicPlayerAttack::AttackAction::UpdateChangedAttackSpeed(int effectiveInterval)
{
    if (effectiveInterval != attackInterval && effectiveInterval > 0) {
        // A base interval of 1000 cut to 800 gives 1000 * 1000 / 800 - 1000 = 250, which is 25
        // percent faster.
        changedAttackSpeed = static_cast<int>(static_cast<int64_t>(attackInterval) * 1000 / effectiveInterval - 1000);
    }
}

void LogicPlayerAttack::AttackAction::OnAttacked(bool withMpBuff) const
{
    if (self == nullptr || self->info == nullptr) {
        return;
    }
    PlayerBuffs* buffs = BuffsOf(self);
    const int gain = withMpBuff && buffs != nullptr
        ? buffs->CaculateBuffValueMultiply(attackMp, Skill::BuffTmpl::Type_AttackMpAdd, 1, actionIndex)
        : attackMp;
    // Added in 64 bits and clamped to the int32 range, not to the gauge, so MP may pass maxMp. It
    // is stored before the attack trigger below, so buffs that react to the attack find the new
    // value.
    const int64_t mp = static_cast<int64_t>(self->info->mp) + gain;
    self->info->mp = static_cast<int32_t>(std::clamp<int64_t>(mp, INT32_MIN, INT32_MAX));
    if (buffs != nullptr) {
        buffs->CaculateTriggerTime(Time::Time_Attack, buffs, actionIndex);
    }
}

bool LogicPlayerAttack::AttackAction::IsHeldByMoving() const
{
    return self != nullptr && self->runCtrl != nullptr && !self->runCtrl->isCanAttackOnMoving && self->runCtrl->isOnMoving;
}

void LogicPlayerAttack::Init(LogicPlayer* player)
{
    _player = player;
    attackTarget = nullptr;
    // Only with a GlobalMp in the scene is an MP action set apart to wait for the force event;
    // otherwise it takes its turn in the list like the rest. If several need MP, the last one is
    // chosen.
    if (Engine::FindObjectOfType<GlobalMp>() != nullptr) {
        for (const auto& ref : attackActions) {
            if (AttackAction* act = ref.get(); act != nullptr && act->isNeedMp) {
                gMpAction = act;
            }
        }
        if (gMpAction != nullptr && player != nullptr) {
            player->events.AddListener(PlayerEvent::EventType::EvtTp_ForceMpUse,
                [this](Engine::Object*) { _onForceMpUse(); });
        }
    }
    for (size_t i = 0; i < attackActions.size(); ++i) {
        AttackAction* act = attackActions[i].get();
        if (act == nullptr) {
            continue;
        }
        act->self = player;
        // A non-zero index means this action was bound before, for instance because it is listed
        // twice; the later place wins.
        if (act->actionIndex != 0) {
            Engine::Debug::LogError("wrong find duplicate attack action index " + std::to_string(act->actionIndex - 1) +
                "/" + std::to_string(i));
        }
        act->actionIndex = static_cast<int>(i) + 1;
        // Called after self and actionIndex are set, so an action may use both in its Init.
        act->Init();
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    _timer = g.timer.AddConstTimer(g.timeCount, 17, [this](int t) { return OnUpdate(t); }, true);
}

void LogicPlayerAttack::Stop()
{
    if (_timer != nullptr) {
        GameLogicGlobal::getInstance()->timer.RemoveTimer(_timer);
        _timer = nullptr;
    }
}

void LogicPlayerAttack::OnAttackEvent(std::string_view evtName)
{
    if (currentAction != nullptr) {
        currentAction->OnAttackEvent(evtName);
    }
}

bool LogicPlayerAttack::OnUpdate(int triggerTime)
{
    if (_player == nullptr || _player->IsPlayerDead()) {
        currentAction = nullptr;
        attackTarget = nullptr;
        // Dropping the handle here means a later Stop finds nothing to remove.
        _timer = nullptr;
        return false;
    }
    // An unfinished action blocks all others and keeps its target. Once it is over, the end
    // trigger fires and the search for the next attack goes on in the same tick.
    if (currentAction != nullptr) {
        if (!currentAction->IsAttackOver()) {
            return true;
        }
        if (PlayerBuffs* buffs = BuffsOf(_player)) {
            buffs->CaculateTriggerTime(Skill::BuffOwner::TriggerBuffTime::Time_ActionEnd, buffs, currentAction->actionIndex);
        }
        currentAction = nullptr;
    }
    attackTarget = nullptr;
    for (const auto& ref : attackActions) {
        AttackAction* act = ref.get();
        if (act == nullptr) {
            continue;
        }
        Engine::Transform* target = nullptr;
        // The wait is shared by all actions and is negative while attackLastTime runs: an attack
        // started at 5000 with a last time of 300 gives -100 at 5200.
        const int wait = triggerTime - _lastAttackTime;
        // The set-apart MP action starts from this loop only after a forced use. It is then
        // retried with the hero's MP held at 0, and the first refusal sends it back to waiting for
        // the event.
        if (act == gMpAction) {
            if (gMpActionUsing) {
                _player->info->mp = 0;
                if (act->TryAttack(wait, target)) {
                    _doAttackBegan(triggerTime, act, target);
                    return true;
                }
                gMpActionUsing = false;
            }
        } else if (act->TryAttack(wait, target)) {
            _doAttackBegan(triggerTime, act, target);
            return true;
        }
        // A refusing action can still supply a target; the last one found stays until the next
        // search.
        if (target != nullptr) {
            attackTarget = target;
        }
    }
    return true;
}

void LogicPlayerAttack::_doAttackBegan(int triggerTime, AttackAction* act, Engine::Transform* target)
{
    _lastAttackTime = triggerTime + act->attackLastTime;
    attackTarget = target;
    currentAction = act;
    changedAttackSpeed = act->changedAttackSpeed;
    for (const auto& audio : act->attackAudios) {
        if (Engine::AudioSource* source = audio.get()) {
            source->Play();
        }
    }
    // Raised last, so listeners see the new action, target and speed.
    onAttackStart.Invoke();
}

void LogicPlayerAttack::_onForceMpUse()
{
    AttackAction* act = gMpAction;
    if (act == nullptr) {
        return;
    }
    // Lifts the MP cost for this one try, since TrySpendMp would otherwise demand a full gauge. It
    // is restored below whether or not the attack starts.
    act->isNeedMp = false;
    Engine::Transform* target = nullptr;
    // The action's own interval is passed as the wait, so the time since the last attack does not
    // count.
    if (act->TryAttack(act->attackInterval, target)) {
        if (currentAction != nullptr && _player != nullptr) {
            // The hero's animator, not one under the action's own object.
            const PlayerCtrl* hero = act->GetComponentInParent<PlayerCtrl>(true);
            const Engine::GameObject* body = hero != nullptr ? hero->gameObject() : act->gameObject();
            if (Engine::Animator* anim = body->GetComponentInChildren<Engine::Animator>()) {
                anim->SetBool("IsAttack", false);
                anim->StopPlayback();
                anim->Play("Empty", 1, 0.0f);
                // A zero-length update applies the jump to the empty state at once, without
                // advancing time.
                anim->Update(0.0f);
            }
        }
        gMpActionUsing = true;
        _doAttackBegan(GameLogicGlobal::getInstance()->timeCount, act, target);
    }
    act->isNeedMp = true;
}

} // namespace Game
