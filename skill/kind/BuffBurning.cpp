/*
 * Hurts an enemy at a fixed interval while the buff lives. Initialize registers a repeating logic
 * timer, ticks land in _onBurn, and OnUnInitialize removes the timer early when the buff ends
 * first.
 */
#include "skill/kind/BuffBurning.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameLogicGlobal.h"
#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffBurning::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    // The integer part counts: a param of 0.9 becomes 0 and starts no timer.
    const int interval = TruncInt(tmpl.param);
    // A tick of 0 ms would burn once at once: such data burns nothing.
    if (_burnTimer || interval <= 0) {
        return;
    }
    Game::GameTimer& timer = Game::GameLogicGlobal::getInstance()->timer;
    // The timer's callback holds the buff weakly; a strong share would let the buff and its own
    // timer keep each other alive.
    const std::weak_ptr<Buff> weak = weak_from_this();
    _burnTimer = timer.AddConstTimer(timer.timeTriggerCount + interval, interval, [weak](int) {
        const std::shared_ptr<Buff> bf = weak.lock();
        return bf != nullptr && static_cast<BuffBurning&>(*bf)._onBurn();
    }, false);
}

bool BuffBurning::_onBurn()
{
    const BuffOwner* owner = getOwner();
    Engine::GameObject* obj = owner != nullptr ? owner->gameObject.get() : nullptr;
    // An empty _burnTimer means the buff has already ended, so a late tick deals no damage.
    if (!_burnTimer || obj == nullptr) {
        _burnTimer.reset();
        return false;
    }
    if (obj->GetComponent<EnemyAttack>() != nullptr || obj->GetComponent<EnemyAttackSkill>() != nullptr) {
        EnemyController::OnEnemyDamage(obj, value, 0, 0, nullptr);
    }
    return true;
}

void BuffBurning::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    if (_burnTimer) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_burnTimer);
        _burnTimer.reset();
    }
}

} // namespace Skill
