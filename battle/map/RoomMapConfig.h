#pragma once
// A room's own point groups, moved into the map's frame and registered under keys that carry
// the room's sequence when the room is created.
#include "battle/map/MapConfig.h"
#include "engine/Component.h"

namespace Game {

class RoomMapConfig : public Engine::Component {
    QV_COMPONENT(RoomMapConfig, Engine::Component, "Game.RoomMapConfig")
    QV_FIELDS(pointConfig)

public:
    // Offsets from the room object's position.
    std::optional<std::vector<MapConfig::MapPoints>> pointConfig;

    void Awake() override;
};

} // namespace Game
