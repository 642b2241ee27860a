#pragma once
// The map point group an enemy or boss moves between: a group of the scene's map configuration,
// or of the current room when the key is room-relative.
#include "battle/map/MapConfig.h"

#include <optional>

class EnemyPointGroup {
public:
    // None without a map configuration or without the group.
    static std::optional<Game::MapConfig::MapPoints> Find(int pointGroupKey, bool isRoomGroupKey);
    // The group's key with the room's sequence folded in when room-relative.
    static int Key(int pointGroupKey, bool isRoomGroupKey);
};
