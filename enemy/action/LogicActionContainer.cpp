/*
 * Starts, polls and stops a unit's logic actions, with activeAction as the shared state: empty
 * means that nothing runs.
 */
#include "enemy/action/LogicActionContainer.h"

QV_REGISTER_TYPE(Game::LogicActionContainer)

namespace Game {

bool LogicActionContainer::TryActionEnter(const Game::LogicInfo& info)
{
    if (!activeAction) {
        activeAction = Engine::Ref<LogicActionBase>();
        for (const Engine::Ref<LogicActionBase>& action : logicActions) {
            if (action && action->IsConditionMatch()) {
                // Set before the entry call: an action that gives up while entering still counts
                // as running until IsActionComplete clears it.
                activeAction = action;
                action->ActionEnter(info);
                break;
            }
        }
    }
    return static_cast<bool>(activeAction);
}

bool LogicActionContainer::IsActionComplete()
{
    if (activeAction && activeAction->IsActionComplete()) {
        activeAction->ActionLeave();
        activeAction = Engine::Ref<LogicActionBase>();
    }
    return !activeAction;
}

void LogicActionContainer::ActionLeave()
{
    if (activeAction) {
        LogicActionBase* action = activeAction.get();
        // Cleared first, so code reached from the action's own leave already sees none running.
        activeAction = Engine::Ref<LogicActionBase>();
        action->ActionLeave();
    }
}

} // namespace Game
