/*
 * A repeating check runs the trigger function over its chosen units and creates the sub-buffs on
 * heroes whose instance id is not yet in the served set. It uses the static creation rule
 * directly, so the cool-down plays no part. The set is emptied when a new check timer starts, not
 * when one stops.
 */
#include "skill/creator/BuffKeepCreateSub.h"

#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "skill/owner/BuffOwner.h"
#include "skill/owner/BuffUnit.h"

namespace Skill {

BuffKeepCreateSub::BuffKeepCreateSub(BuffCreateSub::TriggerFunc triggerFunc)
    : _triggerFunc(triggerFunc)
    , _serveTarget([this](BuffOwner& target) { _serve(target); })
{
}

void BuffKeepCreateSub::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    if (_checkTimer) {
        return;
    }
    _served.clear();
    Game::GameTimer& timer = Game::GameLogicGlobal::getInstance()->timer;
    const std::weak_ptr<Buff> weak = weak_from_this();
    // The start is the current count, not one interval later, so heroes already present need not
    // wait 500 ms.
    _checkTimer = timer.AddConstTimer(timer.timeTriggerCount, checkInterval, [weak](int) {
        const auto bf = weak.lock();
        return bf != nullptr && static_cast<BuffKeepCreateSub&>(*bf)._onCheck();
    }, false);
}

bool BuffKeepCreateSub::_onCheck()
{
    BuffOwner* owner = getOwner();
    const Game::PlayerInfo* hero = owner != nullptr ? BuffUnit::PlayerInfoOf(*owner) : nullptr;
    if (!_checkTimer || hero == nullptr) {
        return false;
    }
    const auto& roster = PlayerManager::getInstance()->GetPlayers();
    const size_t slot = static_cast<size_t>(hero->tmplId) - 1;
    // The hero must still be the very object in its roster slot: template id 3 is looked for at
    // index 2. Ids below 1 are rejected first, because subtracting 1 from 0 would wrap to a huge
    // index.
    if (hero->tmplId < 1 || slot >= roster.size() || roster[slot].get() != hero) {
        return false;
    }
    _triggerFunc(_serveTarget, owner, *owner);
    return true;
}

void BuffKeepCreateSub::_serve(BuffOwner& target)
{
    BuffOwner* owner = getOwner();
    const Game::PlayerInfo* info = BuffUnit::PlayerInfoOf(target);
    // The insert succeeds only for a new id, and it comes before the creation. A failed chance
    // draw is therefore not repeated at the next check.
    if (owner != nullptr && info != nullptr && _served.insert(info->instId()).second) {
        BuffCreateSub::CreateSubToTarget(*owner, getBuffTmpl(), target, aliveRef.lock(), heldTmpl());
    }
}

void BuffKeepCreateSub::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    if (_checkTimer) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_checkTimer);
        _checkTimer.reset();
    }
}

} // namespace Skill
