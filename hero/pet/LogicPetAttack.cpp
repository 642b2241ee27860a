/*
 * Connects a pet's attack actions to its owner and tracks which action is attacking. Init binds
 * and starts the actions and adds a tick; an action that begins an attack raises its own event,
 * which makes it currentAction and is passed on through the scheduler's onAttack. The tick clears
 * currentAction once that action reports that it is over, and ends itself when the owner is dead
 * or gone. Stop undoes what Init added.
 */
#include "hero/pet/LogicPetAttack.h"

#include "framework/run/GameLogicGlobal.h"
#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"

namespace Game {

QV_REGISTER_TYPE(LogicPetAttack::AttackAction)

void LogicPetAttack::AttackAction::Bind(LogicPlayer* owner)
{
    _owner = PetOwner(owner);
    _ownerInfo = owner != nullptr ? owner->info : nullptr;
}

PlayerBuffs* LogicPetAttack::AttackAction::OwnerBuffs() const { return _ownerInfo != nullptr ? _ownerInfo->buffs.get() : nullptr; }

bool LogicPetAttack::AttackAction::IsOwnerDead() const { return _ownerInfo == nullptr || _ownerInfo->hp <= 0; }

// Without an owner nothing is registered, so the list holds just the listeners that OnDestroy has
// to take off again.
void LogicPetAttack::AttackAction::_listenOwner(PlayerEvent::EventType type, PlayerEvent::Listener::Handler handler)
{
    if (LogicPlayer* owner = Owner()) {
        _ownerListeners.push_back({type, owner->events.AddListener(type, std::move(handler))});
    }
}

void LogicPetAttack::AttackAction::OnDestroy()
{
    if (LogicPlayer* owner = Owner()) {
        for (const OwnerListener& l : _ownerListeners) {
            owner->events.RemoveListener(l.type, l.id);
        }
    }
    _ownerListeners.clear();
}

void LogicPetAttack::Init(LogicPlayer* owner)
{
    _owner = PetOwner(owner);
    for (const Engine::Ref<AttackAction>& ref : attackActions) {
        AttackAction* act = ref.get();
        if (act == nullptr) {
            continue;
        }
        // Bind comes before Init, since an action's Init already looks up its owner to add
        // listeners.
        act->Bind(owner);
        // The action itself, not its handle: two pointers stay inside the handler's own buffer,
        // so the event's call copies it without allocating. It runs only from the live action.
        const Engine::Event<>::Id id = act->onAttack.Add([this, act] {
            currentAction = act;
            onAttack.Invoke();
        });
        _bound.push_back({ref, id});
        act->Init();
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    _timer = g.timer.AddConstTimer(g.timeCount, 17, [this](int) { return _onTick(); }, true);
}

bool LogicPetAttack::_onTick()
{
    // A hero object that is gone counts as a dead owner.
    const LogicPlayer* owner = _owner.Get();
    if (owner == nullptr || owner->IsPlayerDead()) {
        currentAction = nullptr;
        // Returning false ends the timer, so the handle is dropped here and a later Stop does not
        // try to remove it again.
        _timer = nullptr;
        return false;
    }
    if (AttackAction* act = currentAction.get(); act != nullptr && act->IsAttackOver()) {
        currentAction = nullptr;
    }
    return true;
}

void LogicPetAttack::Stop()
{
    if (_timer != nullptr) {
        GameLogicGlobal::getInstance()->timer.RemoveTimer(_timer);
        _timer = nullptr;
    }
    for (const Bound& b : _bound) {
        if (AttackAction* act = b.action.get()) {
            act->onAttack.Remove(b.id);
        }
    }
    _bound.clear();
    currentAction = nullptr;
}

} // namespace Game
