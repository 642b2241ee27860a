#pragma once
// The component base of logic actions: runs from its entry until it leaves or says it is done.
#include "enemy/action/ILogicAction.h"
#include "engine/Component.h"

namespace Game {

class LogicActionBase : public Engine::Component, public ILogicAction {
    QV_COMPONENT(LogicActionBase, Engine::Component, "Game.LogicActionBase")

public:
    bool IsConditionMatch() override { return true; }
    bool IsActionComplete() override { return !_onActive; }
    void ActionEnter(Game::LogicInfo info) override
    {
        _info = std::move(info);
        _onActive = true;
    }
    void ActionLeave() override { _onActive = false; }

    bool onActive() const { return _onActive; }

protected:
    bool _onActive = false;
    Game::LogicInfo _info;
};

} // namespace Game
