#pragma once
// A reference to one template of one drop table, used by the reward templates outside battle.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <string>

namespace Game {

class ExtraDropParam {
    QV_TYPE_NAME("Game.ExtraDropParam")

public:
    std::string configPath;
    int dropId = 0;

    QV_JSON(ExtraDropParam, configPath, dropId)
};

} // namespace Game
