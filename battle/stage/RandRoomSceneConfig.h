#pragma once
// A stage file that offers alternatives: one of them is picked by weight among the eligible.
#include "battle/stage/RoomSceneConfig.h"

namespace Game {

class RandRoomSceneConfig {
    QV_TYPE_NAME("Game.RandRoomSceneConfig")

public:
    std::optional<std::vector<RoomSceneConfig>> rand;

    QV_JSON(RandRoomSceneConfig, rand)
};

} // namespace Game
