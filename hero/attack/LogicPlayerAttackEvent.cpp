/*
 * Raises a hero event in place of a shot. Init resolves the configured component into a condition
 * once and logs an error when it is unusable. TryAttack then checks the interval, the condition
 * and the MP, in that order, before it invokes the event.
 */
#include "hero/attack/LogicPlayerAttackEvent.h"

#include "engine/Log.h"
#include "hero/attack/TriggerConditionBinding.h"
#include "hero/body/LogicPlayer.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(LogicPlayerAttackEvent)

void LogicPlayerAttackEvent::Init()
{
    _condition = BindTriggerCondition(conditions.get(), *this);
    _conditionRef = _condition != nullptr ? conditions : Engine::Ref<Engine::Component>();
    if (_condition == nullptr) {
        const int tmplId = self != nullptr && self->info != nullptr ? self->info->tmplId : 0;
        Engine::Debug::LogError("find player " + std::to_string(tmplId) + " LogicPlayerAttackEvent " +
            std::to_string(static_cast<int>(triggerEvent)) + " conditions wrong");
    }
}

bool LogicPlayerAttackEvent::TryAttack(int attackWaitTime, Engine::Transform*& target)
{
    target = nullptr;
    if (!CheckInterval(attackWaitTime)) {
        return false;
    }
    // Without a condition it is never met.
    Engine::Object* param = nullptr;
    const bool ok = _conditionRef && _condition->IsCanTrigger(param);
    // A condition that answers no but still hands back an object counts as met; one that answers
    // yes with no object raises the event with a null param.
    if (!ok && param == nullptr) {
        Engine::Debug::Log("Attack Event condition failed");
        return false;
    }
    if (!TrySpendMp()) {
        return false;
    }
    if (self != nullptr) {
        self->events.InvokeEvent(triggerEvent, param);
    }
    onAttack.Invoke();
    OnAttacked(false);
    return true;
}

} // namespace Game
