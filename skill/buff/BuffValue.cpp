/*
 * Sets up a buff's value and, for a template with a positive lastTime, a logic-clock timer that
 * takes the buff off its owner and ends it. Ending the buff also drops the timer.
 */
#include "skill/buff/BuffValue.h"

#include "framework/run/GameLogicGlobal.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffValue::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    Buff::Initialize(tmpl, owner);
    valueType = tmpl.type();
    CaculateBuffValue();
    if (tmpl.lastTime <= 0) {
        return;
    }
    Game::GameTimer& timer = Game::GameLogicGlobal::getInstance()->timer;
    // Not flagged for the scene unload: hero buffs run on across stages.
    const std::weak_ptr<Buff> weak = weak_from_this();
    // The callback holds only a weak pointer, so a pending timer does not keep the buff alive. At
    // timeTriggerCount 5000 with lastTime 3000 it is due at 8000.
    _lifeTimer = timer.AddTimer(timer.timeTriggerCount + tmpl.lastTime, [weak](int) {
        const std::shared_ptr<Buff> bf = weak.lock();
        if (bf == nullptr || bf->IsEnded()) {
            return false;
        }
        if (BuffOwner* owner = bf->getOwner()) {
            owner->RemoveBuff(*bf);
        }
        bf->UnInitialize();
        return false;
    }, false);
}

void BuffValue::OnUnInitialize()
{
    Buff::OnUnInitialize();
    if (_lifeTimer) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_lifeTimer);
        _lifeTimer.reset();
    }
}

} // namespace Skill
