/*
 * Rewrites a room's point groups in place, then adds them to the scene's MapConfig; RoomSeqId must
 * be set before the room is created.
 */
#include "battle/map/RoomMapConfig.h"

#include "battle/mission/MissionAwakeParam.h"
#include "framework/container/Int32.h"

namespace Game {

QV_REGISTER_TYPE(RoomMapConfig)

void RoomMapConfig::Awake()
{
    MapConfig* map = MapConfig::getInstance();
    if (!pointConfig || map == nullptr) {
        return;
    }
    const int roomSeqId = MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::RoomSeqId);
    // With the room at x 50 and the map at x 10, a point at 2 becomes 42.
    const Engine::Vector3 offset = transform()->position() - map->transform()->position();
    for (MapConfig::MapPoints& group : *pointConfig) {
        // Group 3 of room 2 becomes 3 + 2 x 1000 = 2003.
        group.groupKey = Utility::WrapAdd(group.groupKey, Utility::WrapMul(roomSeqId, MapConfig::RoomKeyScale));
        for (Engine::Vector3& point : group.points) {
            point = point + offset;
        }
    }
    map->AddExtraPointConfig(*pointConfig);
}

} // namespace Game
