/*
 * Checks how a map looks up its own point groups next to those that a room adds when it wakes. The
 * room's points are moved into the map's space and its group key is combined with the room number,
 * so both can use group 3 without a clash.
 */
#include "battle/map/MapConfig.h"
#include "battle/map/RoomMapConfig.h"
#include "battle/mission/MissionAwakeParam.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

MapConfig::MapPoints Group(int key, Engine::Vector3 point)
{
    MapConfig::MapPoints group;
    group.groupKey = key;
    group.points = {point};
    return group;
}

class MapConfigTest : public TestSupport::EngineTest {};

TEST_F(MapConfigTest, RoomGroupsAreShiftedIntoTheMapAndKeyedByRoom)
{
    Engine::GameObject* mapObj = Engine::GameObject::Create("Map");
    // Kept inactive until pointConfig is set, so the component wakes with its groups in place.
    mapObj->SetActive(false);
    mapObj->transform()->SetPosition(Engine::Vector3(1.0f, 0.0f, 2.0f));
    MapConfig* map = mapObj->AddComponent<MapConfig>();
    map->pointConfig = std::vector<MapConfig::MapPoints>{Group(3, Engine::Vector3(0.0f, 0.0f, 1.0f))};
    mapObj->SetActive(true);

    // Set before the room object wakes, since its groups are keyed by this number.
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, 2);
    Engine::GameObject* roomObj = Engine::GameObject::Create("Room");
    roomObj->SetActive(false);
    roomObj->transform()->SetPosition(Engine::Vector3(1.0f, 0.0f, 32.0f));
    RoomMapConfig* room = roomObj->AddComponent<RoomMapConfig>();
    room->pointConfig = std::vector<MapConfig::MapPoints>{Group(3, Engine::Vector3(2.0f, 0.0f, 0.0f))};
    roomObj->SetActive(true);

    const MapConfig::MapPoints* own = map->GetPointConfig(3);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->points.at(0), Engine::Vector3(0.0f, 0.0f, 1.0f));
    // Room 2 and group 3 give 2 * 1000 + 3 = 2003. The room stands at (1, 0, 32) and the map at
    // (1, 0, 2), so the point (2, 0, 0) moves by (0, 0, 30).
    const MapConfig::MapPoints* shifted = map->GetPointConfig(2003);
    ASSERT_NE(shifted, nullptr);
    EXPECT_EQ(shifted->points.at(0), Engine::Vector3(2.0f, 0.0f, 30.0f));
    EXPECT_EQ(map->GetPointConfig(1003), nullptr);

    // A key taken twice is refused and reported; the first group stays.
    map->AddExtraPointConfig({Group(3, Engine::Vector3(9.0f, 9.0f, 9.0f))});
    EXPECT_TRUE(log.Contains("MapConfig point group 3 repeated"));
    EXPECT_EQ(map->GetPointConfig(3)->points.at(0), Engine::Vector3(0.0f, 0.0f, 1.0f));
}

} // namespace
