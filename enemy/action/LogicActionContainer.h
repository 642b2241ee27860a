#pragma once
// Holds a unit's logic actions in priority order and at most one running action.
#include "enemy/action/LogicActionBase.h"
#include "engine/Resources.h"
#include "engine/Component.h"

#include <vector>

namespace Game {

class LogicActionContainer : public Engine::Component {
    QV_COMPONENT(LogicActionContainer, Engine::Component, "Game.LogicActionContainer")
    QV_FIELDS(logicActions)

public:
    std::vector<Engine::Ref<LogicActionBase>> logicActions;
    Engine::Ref<LogicActionBase> activeAction;

    // With none running, enters the first action whose condition holds. True when one runs.
    bool TryActionEnter(const Game::LogicInfo& info);
    // Leaves a running action that says it is done. True when none runs.
    bool IsActionComplete();
    void ActionLeave();
};

} // namespace Game
