#pragma once
// Something a unit does on its own while its brain waits: entered with the unit's record, asked
// whether it finished, made to leave.
#include "enemy/registry/LogicInfo.h"

namespace Game {

class ILogicAction {
public:
    virtual ~ILogicAction() = default;
    virtual bool IsConditionMatch() = 0;
    virtual bool IsActionComplete() = 0;
    virtual void ActionEnter(Game::LogicInfo info) = 0;
    virtual void ActionLeave() = 0;
};

} // namespace Game
