/*
 * Checks mission objects from their conditions to their operations, with logic time moved by hand.
 * Place sets an object's fields before it wakes, a test changes mission parameters, and RunLogic
 * lets the timed checks notice. Covered are what the condition types read, one-shot and resettable
 * objects, triggers that finish later, objects of passed rooms, and direct triggers.
 * DeferredObject holds back the base class's completion so that a test can choose the moment.
 */
#include "battle/logic/LogicMgr.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "battle/mission/MissionObject.h"
#include "battle/mission/TriggerCondition.h"
#include "battle/room/RoomParam.h"
#include "battle/stage/RoomSceneCustomConfig.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

#include <functional>
#include <memory>
#include <string>

using namespace Game;

namespace {

// Finishes its trigger only when the test says so, as a choice screen does after the player picked.
class DeferredObject : public MissionObject {
    QV_COMPONENT(DeferredObject, MissionObject, "Test.DeferredObject")

public:
    int triggers = 0;
    int resets = 0;
    // While true, a trigger is counted but stays open until FinishTrigger is called.
    bool deferring = true;

    // The base version runs the operation and completes the trigger, so skipping it leaves the
    // object waiting.
    void OnTriggered() override
    {
        ++triggers;
        if (!deferring) {
            MissionObject::OnTriggered();
        }
    }
    void OnTriggerReset() override
    {
        ++resets;
        MissionObject::OnTriggerReset();
    }
    // Calls the base version directly, so the completion is not counted as another trigger.
    void FinishTrigger() { MissionObject::OnTriggered(); }
};
QV_REGISTER_TYPE(DeferredObject)

TriggerCondition Condition(int type, int param, int value, std::string stringParam = {}, std::string configKey = {})
{
    TriggerCondition c;
    c.conditionType = type;
    c.param = param;
    c.value = value;
    c.stringParam = std::move(stringParam);
    c.configKey = std::move(configKey);
    return c;
}

TriggerOperation SetMission(int key, int value)
{
    TriggerOperation op;
    op.operationType = TriggerOperation::Type_MissionParam;
    op.param = key;
    op.value = value;
    return op;
}

class MissionObjectTest : public TestSupport::EngineTest {
protected:
    // A mission object whose fields are set before its creation step runs.
    template <class T>
    T* Place(const std::function<void(T&)>& setUp)
    {
        // The object is inactive while the component is added and set up. Activating it runs the
        // creation step, which must already see the fields and the current MissionAwakeParam.
        Engine::GameObject* obj = Engine::GameObject::Create("Mission");
        obj->SetActive(false);
        T* object = obj->AddComponent<T>();
        setUp(*object);
        obj->SetActive(true);
        return object;
    }

    // Runs logic time forward by whole frames through the clock.
    void RunLogic(int ms)
    {
        // Time moves in steps of 20 ms: 300 ms takes 15 calls, and 50 ms would take 3 and end at
        // 60. The loop relies on DoFixedUpdate advancing timeCount.
        const int until = run.timeCount + ms;
        while (run.timeCount < until) {
            LogicMgr::getInstance()->DoFixedUpdate(20);
        }
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        LogicMgr::getInstance()->DoLogicBegan();
        Frames(1);
    }

    // Both references are bound at construction, before SetUp, so the singletons have to stay the
    // same objects throughout a test.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    Mission::MissionManager& missions = *Mission::MissionManager::getInstance();
};

TEST_F(MissionObjectTest, ConditionsReadBattleState)
{
    EnemyController* enemies = Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
    // Announced but not spawned, which makes the active enemy count 1 for the type 1 cases.
    enemies->AnnounceEnemy();
    missions.SetMissionParam(7, 2);
    run.missionCount = 2;
    run.roomCount = 3;
    RoomSceneConfig::CustomConfig custom;
    custom.configKey = "Mode";
    custom.configValue = "Hard";
    RoomSceneCustomConfig::getInstance()->SetCustomConfig({custom});
    // Room 3 is current; room 2's set is cached, room 4 has none yet.
    GameGlobalParam* global = GameGlobalParam::getInstance();
    auto room2 = std::make_shared<RoomParam>();
    room2->roomSeqId = 2;
    room2->SetParam(2, 5, 50);
    auto room3 = std::make_shared<RoomParam>();
    room3->roomSeqId = 3;
    // The order matters: the set passed last is the active one, which leaves room 2's in the
    // cache.
    global->ReplaceActiveRoomParams(room2);
    global->ReplaceActiveRoomParams(room3);

    struct Case {
        TriggerCondition condition;
        int roomSeq;
        bool holds;
    };
    // Type 4 reads -1 for a key that was never set and -2 for a room without a set. Type 6
    // compares param with the mission count 2 and value with the room count 3, so 2 and 3 hold, 2
    // and 2 do not, and 0 with 0 holds as well.
    const Case cases[] = {
        {Condition(1, 0, 0), 0, false}, // a pending spawn counts as active
        {Condition(1, 0, 1), 0, true},
        {Condition(2, 7, 2), 0, true},
        {Condition(2, 8, 0), 0, true}, // never set reads 0
        {Condition(3, 0, 0), 0, false},
        {Condition(4, 5, 50), 2, true}, // an earlier room's cached set
        {Condition(4, 9, -1), 3, true}, // a key never set
        {Condition(4, 5, -2), 4, true}, // a room not reached yet
        {Condition(5, 0, 0, "Hard", "Mode"), 0, true},
        {Condition(5, 0, 0, "", "Missing"), 0, true},
        {Condition(5, 0, 0, "Easy", "Mode"), 0, false},
        {Condition(6, 0, 0), 0, true},
        {Condition(6, 2, 3), 0, true},
        {Condition(6, 2, 2), 0, false},
        {Condition(6, 1, 0), 0, false},
        {Condition(99, 0, 0), 0, false},
    };
    for (const Case& c : cases) {
        // A copy, because DoAwake changes the condition and the cases are const.
        TriggerCondition condition = c.condition;
        // Must come before DoAwake, which takes the room number from here; the type 4 cases depend
        // on it.
        MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, c.roomSeq);
        condition.DoAwake();
        EXPECT_EQ(condition.IsConditionMatch(), c.holds)
            << "type " << condition.conditionType << " param " << condition.param << " value " << condition.value;
    }
    // The unknown type is told when read; the known ones are not.
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "TriggerCondition unknown type 99 never holds"));
    EXPECT_FALSE(log.Contains("TriggerCondition unknown type 6"));
}

TEST_F(MissionObjectTest, OneShotObjectRunsItsOperationOnceAndStopsAtTheNextCheck)
{
    MissionObject* object = Place<MissionObject>([](MissionObject& o) {
        o.conditions = std::vector<TriggerCondition>{Condition(2, 1, 1)};
        o.operation = std::vector<TriggerOperation>{SetMission(2, 1), SetMission(3, 1)};
    });
    Frames(1);
    ASSERT_TRUE(object->isChecking());
    // Long enough for several checks, none of which may trigger while parameter 1 is still 0.
    RunLogic(900);
    EXPECT_FALSE(object->triggered);
    missions.SetMissionParam(1, 1);
    RunLogic(300);
    EXPECT_TRUE(object->triggered);
    EXPECT_EQ(missions.GetMissionParam(2), 1);
    // A further check ends the timer; the operation never runs again.
    missions.SetMissionParam(2, 0);
    RunLogic(300);
    EXPECT_FALSE(object->isChecking());
    // Dropping and raising the parameter makes a new rising edge, which a resettable object would
    // answer by setting parameter 2 to 1 again.
    missions.SetMissionParam(1, 0);
    RunLogic(300);
    missions.SetMissionParam(1, 1);
    RunLogic(600);
    EXPECT_EQ(missions.GetMissionParam(2), 0);
}

TEST_F(MissionObjectTest, ResettableObjectShowsOnlyWhileTriggeredAndRunsAtEveryRisingEdge)
{
    int runs = 0;
    MissionObject* object = Place<MissionObject>([](MissionObject& o) {
        o.ReadFields(Engine::Json{{"isCanReset", true}, {"_useActive", true}});
        o.conditions = std::vector<TriggerCondition>{Condition(2, 1, 1)};
        o.operation = std::vector<TriggerOperation>{SetMission(2, 1)};
    });
    // Hidden from its creation step on, yet checking.
    EXPECT_FALSE(object->gameObject()->activeSelf());
    EXPECT_TRUE(object->isChecking());
    for (int edge = 0; edge < 2; ++edge) {
        // Cleared before each edge, so a 1 read afterwards comes from this edge; two edges add up
        // to 2.
        missions.SetMissionParam(2, 0);
        missions.SetMissionParam(1, 1);
        RunLogic(300);
        EXPECT_TRUE(object->gameObject()->activeSelf());
        runs += missions.GetMissionParam(2);
        missions.SetMissionParam(1, 0);
        RunLogic(300);
        EXPECT_FALSE(object->gameObject()->activeSelf());
        EXPECT_FALSE(object->triggered);
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(MissionObjectTest, AnObjectShownByItsConditionsHasItsTextsLocalized)
{
    TestSupport::MakeMainCanvas();
    MissionObject* object = Place<MissionObject>([](MissionObject& o) {
        o.ReadFields(Engine::Json{{"isCanReset", true}, {"_useActive", true}});
        o.conditions = std::vector<TriggerCondition>{Condition(2, 1, 1)};
    });
    Frames(1);
    // The flag has to be down before the object is shown, or the last check would prove nothing.
    ASSERT_FALSE(MainCanvas::objectDirty());
    missions.SetMissionParam(1, 1);
    RunLogic(300);
    ASSERT_TRUE(object->gameObject()->activeSelf());
    EXPECT_TRUE(MainCanvas::objectDirty());
}

TEST_F(MissionObjectTest, DeferredTriggerChecksAgainTheMomentItCompletes)
{
    DeferredObject* object = Place<DeferredObject>([](DeferredObject& o) {
        o.conditions = std::vector<TriggerCondition>{Condition(2, 1, 1)};
        o.operation = std::vector<TriggerOperation>{SetMission(2, 1)};
        o.isCanReset = true;
    });
    Frames(1);
    missions.SetMissionParam(1, 1);
    RunLogic(300);
    // The trigger has begun, but the base class's completion was held back, so the operation has
    // not run.
    ASSERT_EQ(object->triggers, 1);
    EXPECT_EQ(missions.GetMissionParam(2), 0);
    // While the choice is open the conditions stop holding; no check runs before it completes.
    missions.SetMissionParam(1, 0);
    // No logic time passes after this call: the operation, the new check and the reset all happen
    // inside it.
    object->FinishTrigger();
    EXPECT_EQ(missions.GetMissionParam(2), 1);
    EXPECT_EQ(object->resets, 1);
    EXPECT_FALSE(object->triggered);
    // The next rising edge triggers again.
    object->deferring = false;
    // With deferring off, this trigger completes by itself in the timed check.
    missions.SetMissionParam(1, 1);
    RunLogic(300);
    EXPECT_EQ(object->triggers, 2);
}

TEST_F(MissionObjectTest, ObjectsOfRoomsAlreadyPassedStayHiddenAndIdle)
{
    run.roomCount = 3;
    // Room 2 lies behind the current room 3. The number is read as the object wakes, so it is set
    // before each Place.
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, 2);
    MissionObject* passed = Place<MissionObject>([](MissionObject&) {});
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, 3);
    MissionObject* current = Place<MissionObject>([](MissionObject&) {});
    Frames(1);
    EXPECT_FALSE(passed->gameObject()->activeSelf());
    EXPECT_FALSE(passed->isChecking());
    EXPECT_TRUE(current->isChecking());
}

TEST_F(MissionObjectTest, DirectTriggerChecksAtOnceAndDropsDeadEntries)
{
    MissionObject* live = Place<MissionObject>([](MissionObject& o) {
        // It has no conditions to wait for, and no logic time passes in this test, so only the
        // direct trigger can set parameter 4.
        o.operation = std::vector<TriggerOperation>{SetMission(4, 1)};
    });
    MissionObject* gone = Place<MissionObject>([](MissionObject&) {});
    // The entry that will be dead is registered first, so the call has to get past it to reach the
    // live one.
    MissionObject::RegisterDirectTrigger(MissionObject::DirectTriggerTagDropUI, gone);
    MissionObject::RegisterDirectTrigger(MissionObject::DirectTriggerTagDropUI, live);
    Engine::Destroy(gone->gameObject());
    MissionObject::DirectTrigger(MissionObject::DirectTriggerTagDropUI);
    EXPECT_EQ(missions.GetMissionParam(4), 1);
}

} // namespace
