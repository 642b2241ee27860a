/*
 * Checks the integer and string parameters kept per room, and the parameters kept per mission. A
 * room's set serves its own room directly and passes other room numbers on to the sets stored in
 * the shared run parameters, so those have to be registered first. Rooms without a set are
 * reported in the log when written to and give a fixed negative value when read.
 */
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "framework/run/GameGlobalParam.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

class RoomParamTest : public TestSupport::EngineTest {
protected:
    static std::shared_ptr<RoomParam> Room(int seq)
    {
        auto r = std::make_shared<RoomParam>();
        r->roomSeqId = seq;
        return r;
    }
};

TEST_F(RoomParamTest, OwnRoomOtherRoomsAndRoomsNotReached)
{
    GameGlobalParam* global = GameGlobalParam::getInstance();
    auto room1 = Room(1);
    auto room2 = Room(2);
    global->ReplaceActiveRoomParams(room1);
    // Makes room 2 the active one and leaves room 1's set stored, where it can still be found by
    // its number.
    global->ReplaceActiveRoomParams(room2);

    room2->SetParam(2, 7, 70);
    room2->SetStrParam(2, "door", 1);
    EXPECT_TRUE(log.Contains("SetRoom 2 Param 7=70"));
    EXPECT_TRUE(log.Contains("SetStrRoom 2 Param door=1"));
    // Writing to room 1 through room 2's set reaches the stored set of room 1.
    room2->SetParam(1, 5, 50);
    room2->SetStrParam(1, "gate", 9);
    EXPECT_TRUE(log.Contains("SetRoomParam with deactive roomId 1!=2"));
    EXPECT_TRUE(log.Contains("SetRoomStrParam with deactive roomId 1!=2"));
    EXPECT_EQ(room1->GetParam(1, 5), 50);
    EXPECT_EQ(room1->GetStrParam(1, "gate"), 9);

    // An integer read tells two failures apart: -1 for a known room without that key, -2 for a
    // room not reached. The string reads below give -1 in both cases.
    const struct {
        int room;
        int key;
        int value;
    } ints[] = {{2, 7, 70}, {2, 8, -1}, {1, 5, 50}, {1, 6, -1}, {3, 7, -2}};
    for (const auto& c : ints) {
        EXPECT_EQ(room2->GetParam(c.room, c.key), c.value) << c.room << "/" << c.key;
    }
    EXPECT_EQ(room2->GetStrParam(1, "gate"), 9);
    EXPECT_EQ(room2->GetStrParam(2, "none"), -1);
    EXPECT_EQ(room2->GetStrParam(3, "door"), -1);

    log.Clear();
    room2->SetParam(3, 1, 1);
    room2->SetStrParam(3, "x", 1);
    // Both setters report the same text, hence two entries from one call of each.
    EXPECT_EQ(log.Count("SetRoomParam with wrong roomId 3"), 2);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "SetRoomParam with wrong roomId 3"));
    // Just key 7 is left here: key 5 went into room 1's own set and the write for room 3 was
    // dropped.
    EXPECT_EQ(room2->paramMap().size(), 1u);
}

TEST_F(RoomParamTest, MissionParamsKeepTheOrderKeysWereFirstSet)
{
    auto& mission = *Mission::MissionManager::getInstance();
    mission.SetMissionParam(9, 1);
    mission.SetMissionParam(2, 2);
    mission.SetMissionParam(9, 3);
    EXPECT_TRUE(log.Contains("SetMissionParam 9=3"));
    // Copied into a vector so that the order counts in the comparison. Setting key 9 again changes
    // its value to 3 but leaves it ahead of key 2.
    std::vector<std::pair<int, int>> pairs(mission.missionParamMap().begin(), mission.missionParamMap().end());
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{9, 3}, {2, 2}}));
    EXPECT_EQ(mission.GetMissionParam(4), 0);
    mission.Clear();
    EXPECT_EQ(mission.GetMissionParam(9), 0);
}

} // namespace
