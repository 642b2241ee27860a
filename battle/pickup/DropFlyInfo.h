#pragma once
// How a touched pickup gathers into the squad.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/effect/GameShootEffect.h"

#include <optional>

namespace Game {

class DropFlyInfo {
    QV_TYPE_NAME("Game.DropFlyInfo")

public:
    GameShootEffect gatherEffect;
    std::optional<GameShootEffect> endEffect;
    // 0 or less: no gather flight, the pickup goes at once.
    float gatherSpeed = 16.0f;

    QV_JSON(DropFlyInfo, gatherEffect, endEffect, gatherSpeed)
};

} // namespace Game
