/*
 * Resolves a group key against the map configuration; a room-relative key depends on which room is
 * current at the call.
 */
#include "enemy/registry/EnemyPointGroup.h"

#include "battle/room/RoomParam.h"
#include "framework/container/Int32.h"
#include "framework/run/GameGlobalParam.h"

int EnemyPointGroup::Key(int pointGroupKey, bool isRoomGroupKey)
{
    if (!isRoomGroupKey) {
        return pointGroupKey;
    }
    const std::shared_ptr<Game::RoomParam>& room = GameGlobalParam::getInstance()->roomParams;
    // Widened to 64 bits before multiplying, so the sum below saturates instead of wrapping.
    // Without a room the offset is 0.
    const int64_t offset = static_cast<int64_t>(Game::MapConfig::RoomKeyScale) * (room != nullptr ? room->roomSeqId : 0);
    return Utility::SaturateToInt32(offset + pointGroupKey);
}

std::optional<Game::MapConfig::MapPoints> EnemyPointGroup::Find(int pointGroupKey, bool isRoomGroupKey)
{
    const Game::MapConfig* map = Game::MapConfig::getInstance();
    if (map == nullptr) {
        return std::nullopt;
    }
    if (const Game::MapConfig::MapPoints* points = map->GetPointConfig(Key(pointGroupKey, isRoomGroupKey))) {
        // The caller gets its own copy, not a pointer into the map.
        return *points;
    }
    return std::nullopt;
}
