/*
 * Checks how a chain of rooms advances: a room becomes active, waits for its door conditions, its
 * drops and the game lock, then opens its exit door and hands over to the next room. The tests
 * link rooms and doors by hand and let frames, seconds or logic steps pass. Progress is read back
 * from the shared run state, the stored room parameter sets and the log. The last test moves a
 * single door without rooms.
 */
#include "battle/logic/LogicMgr.h"
#include "battle/logic/LogicMgrClient.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomCtrl.h"
#include "battle/room/RoomDoor.h"
#include "battle/room/RoomParam.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>

using namespace Game;

namespace {

class RoomCtrlTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "chapter");
        // The run stands at chapter 1, stage 1, room 1, which is what the progress entry "1,1,1"
        // in the log is made of.
        run.chapterId = 1;
        run.missionCount = 1;
        run.roomCount = 1;
        Engine::GameObject::Create("Logic")->AddComponent<LogicMgrClient>();
        squad = Engine::GameObject::Create("Squad")->AddComponent<PlayerController>();
        // No spawner is registered, so the rooms have no enemies to wait for, and what holds a
        // door shut is its condition, a drop or the lock.
        Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
    }

    // The door is built inactive and setUp runs before activation, so conditions or a collider
    // given there are in place when the door starts. The negative y of openPosition makes it open
    // downwards.
    RoomDoor* MakeDoor(const Engine::Vector3& at, const std::function<void(RoomDoor&)>& setUp = {})
    {
        Engine::GameObject* obj = Engine::GameObject::Create("Door");
        obj->SetActive(false);
        obj->transform()->SetPosition(at);
        RoomDoor* door = obj->AddComponent<RoomDoor>();
        door->openPosition = Engine::Vector3(0.0f, -3.0f, 0.0f);
        door->openSpeed = 2.0f;
        if (setUp) {
            setUp(*door);
        }
        obj->SetActive(true);
        return door;
    }

    // A chain of rooms as the stage set-up leaves it, each with an exit door.
    std::vector<RoomCtrl*> MakeRooms(int count, const std::function<void(int, RoomDoor&)>& doorSetUp = {})
    {
        std::vector<RoomCtrl*> rooms;
        for (int seq = 1; seq <= count; ++seq) {
            Engine::GameObject* obj = Engine::GameObject::Create("Room" + std::to_string(seq));
            obj->SetActive(false);
            RoomCtrl* room = obj->AddComponent<RoomCtrl>();
            room->roomSeqId = seq;
            // Doors stand 20 apart along z, so room 1 has its exit at 20 and room 2 at 40. The
            // lambda passes the room number on, which lets a test shut one particular door.
            room->outDoor = MakeDoor(Engine::Vector3(0.0f, 1.0f, 20.0f * seq), [&](RoomDoor& door) {
                if (doorSetUp) {
                    doorSetUp(seq, door);
                }
            });
            if (!rooms.empty()) {
                room->prevRoom = rooms.back();
                rooms.back()->nextRoom = room;
            }
            // Called by hand because the object is still inactive at this point.
            room->DoAwake();
            rooms.push_back(room);
        }
        // Activation waits until the whole chain is linked; activated inside the first loop, a
        // room could start before its nextRoom is set.
        for (RoomCtrl* room : rooms) {
            room->gameObject()->SetActive(true);
        }
        return rooms;
    }

    // Bound when the fixture is constructed, before SetUp runs, so the instance has to stay the
    // same one for the whole test.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

TEST_F(RoomCtrlTest, RoomsActivateInTurnOnceTheirDoorConditionsHold)
{
    // Holds once mission parameter 1 equals 1. An unset parameter reads as 0, so the gate starts
    // out false.
    TriggerCondition gate;
    gate.conditionType = TriggerCondition::Type_MissionParam;
    gate.param = 1;
    gate.value = 1;
    const std::vector<RoomCtrl*> rooms = MakeRooms(2, [&](int seq, RoomDoor& door) {
        if (seq == 1) {
            door.openConditions = std::vector<TriggerCondition>{gate};
        }
    });
    Frames(2);
    EXPECT_TRUE(log.Contains("Room 1 active"));
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Progress 1,1,1"));
    EXPECT_EQ(GameGlobalParam::getInstance()->roomParams, rooms[0]->roomParam());

    // Cleared of enemies but the door's condition is false: closed, nothing rolled.
    Seconds(1.0);
    EXPECT_FALSE(rooms[0]->outDoor->isDoorOpen);
    EXPECT_FALSE(rooms[0]->isRoomDrop);
    EXPECT_FALSE(rooms[1]->isRoomActive);

    Mission::MissionManager::getInstance()->SetMissionParam(1, 1);
    // Long enough for both rooms: room 1 opens, room 2 takes over and, having no condition, opens
    // as well.
    Seconds(0.4);
    EXPECT_TRUE(rooms[0]->outDoor->isDoorOpen);
    EXPECT_TRUE(rooms[0]->isRoomDrop);
    EXPECT_FALSE(rooms[0]->isChecking());
    // The count goes from 1 to 2 as room 2 takes over. Room 1's parameter set moves from the
    // active place to the stored ones, with its door recorded as open.
    EXPECT_EQ(run.roomCount, 2);
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Progress 1,1,2"));
    GameGlobalParam* global = GameGlobalParam::getInstance();
    EXPECT_EQ(global->roomParams, rooms[1]->roomParam());
    ASSERT_NE(global->GetDeactiveRoomParams(1), nullptr);
    EXPECT_TRUE(global->GetDeactiveRoomParams(1)->outDoorOpen);
    // The last room opens too, and nothing follows it.
    EXPECT_TRUE(rooms[1]->outDoor->isDoorOpen);
    EXPECT_EQ(run.roomCount, 2);
}

TEST_F(RoomCtrlTest, ClearedRoomWaitsForItsDropsAndForTheGameLock)
{
    Engine::GameObject* chest = Engine::GameObject::Create("Chest");
    // A live object in this list holds the door shut even after the room has rolled its drops,
    // which is why isRoomDrop is true below while the door stays closed.
    GameGlobalParam::getInstance()->roomWaitDrop.emplace_back(chest);
    const std::vector<RoomCtrl*> rooms = MakeRooms(2);
    Frames(2);
    Seconds(0.4);
    EXPECT_TRUE(rooms[0]->isRoomDrop);
    EXPECT_FALSE(rooms[0]->outDoor->isDoorOpen);

    // The chest opens a choice that holds the lock; the drop is gone meanwhile.
    squad->DoGameLock();
    Engine::Destroy(chest);
    Frames(1);
    // Steps the logic directly, 30 times 20, so that the room gets plenty of logic time and the
    // closed door can be put down to the lock.
    for (int step = 0; step < 30; ++step) {
        Game::LogicMgr::getInstance()->DoFixedUpdate(20);
    }
    EXPECT_FALSE(rooms[0]->outDoor->isDoorOpen);
    squad->DoGameUnlock();
    Seconds(0.4);
    EXPECT_TRUE(rooms[0]->outDoor->isDoorOpen);
    EXPECT_EQ(run.roomCount, 2);
}

TEST_F(RoomCtrlTest, ResumedRoomsBeforeTheCurrentOneArePassedWithTheirDoorsAsSaved)
{
    run.roomCount = 3;
    GameGlobalParam* global = GameGlobalParam::getInstance();
    for (int seq = 1; seq <= 2; ++seq) {
        auto saved = std::make_shared<RoomParam>();
        saved->roomSeqId = seq;
        saved->outDoorOpen = seq == 1;
        // Replacing the active set stores the previous one: room 1's set is stored when room 2's
        // arrives, and the null after the loop takes room 2's out of the active place too. Only
        // room 1 is saved with an open door.
        global->ReplaceActiveRoomParams(saved);
    }
    global->ReplaceActiveRoomParams(nullptr);
    const std::vector<RoomCtrl*> rooms = MakeRooms(3, [](int seq, RoomDoor& door) {
        if (seq == 3) {
            // Keeps the current room's door shut so that the stage stays in room 3.
            TriggerCondition never;
            never.conditionType = 99;
            door.openConditions = std::vector<TriggerCondition>{never};
        }
    });
    Frames(2);
    EXPECT_TRUE(rooms[0]->isRoomActive && rooms[0]->isRoomDrop);
    EXPECT_TRUE(rooms[0]->outDoor->isDoorOpen);
    // After two frames a sliding door would still be on its way, so this equality means that a
    // passed door is put straight into its open position.
    EXPECT_EQ(rooms[0]->outDoor->transform()->position(), rooms[0]->outDoor->openWorldPosition());
    EXPECT_FALSE(rooms[1]->outDoor->isDoorOpen);
    EXPECT_FALSE(rooms[0]->isChecking());
    EXPECT_FALSE(rooms[1]->isChecking());
    EXPECT_FALSE(log.Contains("Room 1 active"));
    EXPECT_FALSE(log.Contains("Room 2 active"));
    EXPECT_TRUE(log.Contains("Room 3 active"));
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Progress 1,1,3"));
}

TEST_F(RoomCtrlTest, DoorClosesInByAFractionEachFrameSnapsHomeAndTurnsAround)
{
    Engine::GameObject* fast = Engine::GameObject::Create("Fast");
    Engine::BoxCollider* fastColl = fast->AddComponent<Engine::BoxCollider>();
    const Engine::Vector3 closed(0.0f, 1.0f, 20.0f);
    RoomDoor* door = MakeDoor(closed, [&](RoomDoor& d) { d.fastColl = fastColl; });
    const Engine::Vector3 open = door->openWorldPosition();

    door->DoDoorOpen();
    // No frame has run yet: the separate collider jumps to the target within the call, while the
    // door itself still has to slide.
    EXPECT_EQ(fast->transform()->position(), open);
    Frames(1);
    // The share of the way covered in a frame is the frame time multiplied by openSpeed, which is
    // 2. A frame of 0.02 s would give 0.04, or 4 percent of the way from closed to open.
    const float t = Engine::Time::deltaTime() * 2.0f;
    EXPECT_EQ(door->transform()->position(), Engine::Math::Slerp(closed, open, t));

    // Asked to close half-way: it turns around from where it is.
    Frames(10);
    const Engine::Vector3 midway = door->transform()->position();
    EXPECT_LT(midway.y, closed.y);
    EXPECT_GT(midway.y, open.y);
    // Reversing sends the collider to the closed position at once, while the door continues from
    // midway without a jump.
    door->DoDoorClose();
    EXPECT_EQ(fast->transform()->position(), closed);
    Frames(1);
    EXPECT_GT(door->transform()->position().y, midway.y);
    Seconds(10.0);
    // Covering a fraction of the remaining way each frame comes ever closer without arriving, so
    // exact equality needs the final snap.
    EXPECT_EQ(door->transform()->position(), closed);
    EXPECT_FALSE(door->isMoving());
    EXPECT_FALSE(door->isDoorOpen);
    // Already closed: nothing to do.
    door->DoDoorClose();
    EXPECT_FALSE(door->isMoving());
}

} // namespace
