/*
 * Checks how the battle clock turns physics steps in milliseconds into logic frames and what ends
 * with the battle scene. A frame ends at each multiple of 17 ms; handlers run there and see that
 * time, after which the time count goes on to the end of the step. Steps count only between
 * DoLogicBegan and DoLogicEnd. Most tests call the clock directly, while the timer test lets a
 * LogicMgrClient feed it from physics. The last one unloads a scene holding such a client and
 * looks at what was cleared and what survived.
 */
#include "battle/logic/LogicMgr.h"
#include "battle/logic/LogicMgrClient.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/anim/AnimationInstancingManager.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/core/GameSingleton.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <vector>

using namespace Game;

namespace {

// Both references point to singletons that outlive a test, so handlers that capture locals are
// best removed before those locals go.
class LogicMgrTest : public TestSupport::EngineTest {
protected:
    LogicMgr& clock = *LogicMgr::getInstance();
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
};

// A bare scene singleton that gives the unload test something for GameSingleton::Count() to lose.
class SceneFound : public GameSingleton::SingletonBehaviour<SceneFound> {
    QV_COMPONENT(SceneFound, GameSingleton::SingletonBehaviour<SceneFound>, "Test.SceneFound")
};
QV_REGISTER_TYPE(SceneFound)

TEST_F(LogicMgrTest, AThrowingHandlerLosesNoLogicFrameOfTheStep)
{
    run.frameCount = 0;
    run.timeCount = 0;
    std::vector<int> seen;
    // Added before the good handler, so its throw cuts that one off in frame 1; added after it, 17
    // would be in the list. The frame count is already 1 when the first frame's handlers run.
    const auto bad = clock.logicUpdate.Add([&] {
        if (run.frameCount == 1) {
            throw std::runtime_error("handler boom");
        }
    });
    const auto good = clock.logicUpdate.Add([&] { seen.push_back(run.timeCount); });
    clock.DoLogicBegan();
    // A step of 60 ms passes 17, 34 and 51, which makes three frames; the remaining 9 ms still
    // count as time.
    clock.DoFixedUpdate(60);
    EXPECT_EQ(run.frameCount, 3);
    EXPECT_EQ(run.timeCount, 60);
    // The first frame's dispatch ended at the throw; the next two ran whole.
    EXPECT_EQ(seen, (std::vector<int>{34, 51}));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "handler boom"));
    clock.logicUpdate.Remove(bad);
    clock.logicUpdate.Remove(good);
    clock.DoLogicEnd();
}

TEST_F(LogicMgrTest, StepsBecomeFramesAndHandlersSeeTheBoundary)
{
    struct Case {
        std::vector<int> steps;
        int frames;
        int time;
        std::vector<int> seen;
    };
    // The step of 20 shows the difference between the two times: handlers see 17, the clock ends
    // at 20. Steps of 16 and 1 add up to exactly 17, which already completes a frame.
    const Case cases[] = {
        {{20}, 1, 20, {17}},
        {{20, 20}, 2, 40, {17, 34}},
        {{0}, 0, 0, {}},
        {{17}, 1, 17, {17}},
        {{60}, 3, 60, {17, 34, 51}},
        {{16, 1}, 1, 17, {17}},
    };
    for (const Case& c : cases) {
        // The counters outlive a case, so each one starts again from zero.
        run.frameCount = 0;
        run.timeCount = 0;
        std::vector<int> seen;
        const auto id = clock.logicUpdate.Add([&] { seen.push_back(run.timeCount); });
        clock.DoLogicBegan();
        for (const int step : c.steps) {
            clock.DoFixedUpdate(step);
        }
        // The handler writes to this case's own list and has to go before the next case begins.
        clock.logicUpdate.Remove(id);
        EXPECT_EQ(run.frameCount, c.frames);
        EXPECT_EQ(run.timeCount, c.time);
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(LogicMgrTest, StoppedClockAndSubMillisecondStepsChangeNothing)
{
    int began = 0;
    clock.logicBegan.Add([&] { ++began; });
    // The clock has not begun yet, so these 100 ms are ignored and not made up for later.
    clock.DoFixedUpdate(100);
    EXPECT_EQ(run.timeCount, 0);
    clock.DoLogicBegan();
    EXPECT_EQ(began, 1);
    // Half speed: 1 ms of physics is half a logic millisecond, dropped rather than carried.
    run.playSpeed = 500;
    clock.DoFixedUpdate(1);
    clock.DoFixedUpdate(1);
    EXPECT_EQ(run.timeCount, 0);
    // At half speed 40 ms become 20, passing 17 once. Had the two dropped halves been carried
    // over, the time would be 21.
    clock.DoFixedUpdate(40);
    EXPECT_EQ(run.timeCount, 20);
    EXPECT_EQ(run.frameCount, 1);
    clock.DoLogicEnd();
    clock.DoFixedUpdate(100);
    EXPECT_EQ(run.timeCount, 20);
}

TEST_F(LogicMgrTest, RunTimerFiresAtFrameBoundariesFromThePhysicsStep)
{
    std::vector<int> calls;
    // First due at 30, then every 30 ms while the callback returns true; the third call returns
    // false and ends it. Each entry packs due time and clock time into one number: due 30 seen at
    // 34 gives 30034.
    run.timer.AddConstTimer(run.timeCount + 30, 30, [&](int due) {
        calls.push_back(due * 1000 + run.timeCount);
        return calls.size() < 3;
    }, false);
    // From here the client passes the physics steps on to the clock; the test itself makes no
    // DoFixedUpdate call.
    Engine::GameObject::Create("Battle")->AddComponent<LogicMgrClient>();
    clock.DoLogicBegan();
    // 1/60 s frames give 20 ms physics steps; 10 steps reach 200 ms of logic time.
    while (run.timeCount < 200) {
        Frames(1);
    }
    // Due 30 runs in the frame ending at 34, due 60 at 68, due 90 at 102; then it stops.
    EXPECT_EQ(calls, (std::vector<int>{30 * 1000 + 34, 60 * 1000 + 68, 90 * 1000 + 102}));

    // The battle lock (time scale 0) stops the clock with the physics.
    const int before = run.timeCount;
    Engine::Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(run.timeCount, before);
}

TEST_F(LogicMgrTest, BattleSceneUnloadClearsSceneBoundStateOnce)
{
    Engine::SceneManager::LoadScene("RunstateBattle");
    EXPECT_NE(LogicMgrClient::getInstance(), nullptr);
    EXPECT_TRUE(log.Contains("LogicMgrClient Scene Awake"));
    Engine::GameObject::Create("Found")->AddComponent<SceneFound>();
    ASSERT_NE(SceneFound::getInstance(), nullptr);

    int kept = 0;
    int dropped = 0;
    // The two timers differ in the last argument: with true the timer is dropped when the battle
    // scene unloads, with false it survives and fires afterwards.
    run.timer.AddTimer(1000, [&](int) { ++kept; return false; }, false);
    run.timer.AddTimer(1000, [&](int) { ++dropped; return false; }, true);
    bool processWide = false;
    // The process-wide timer is a separate object from the run's. The unload empties it, even of a
    // timer added with false.
    Utility::Singleton<GameTimer>::getInstance()->AddTimer(10, [&](int) { processWide = true; return false; }, false);
    ASSERT_NE(Utility::GameObjectPool::Fetch(Engine::Resources::LoadTemplate("runstate/CoinDrop")), nullptr);
    Mission::MissionManager::getInstance()->SetMissionParam(3, 4);
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, 2);
    GameGlobalParam* global = GameGlobalParam::getInstance();
    auto room1 = std::make_shared<RoomParam>();
    room1->roomSeqId = 1;
    auto room2 = std::make_shared<RoomParam>();
    room2->roomSeqId = 2;
    // Room 2 replaces room 1 as the active room. After the unload neither may be found, whether as
    // active or as deactive.
    global->ReplaceActiveRoomParams(room1);
    global->ReplaceActiveRoomParams(room2);

    Engine::GameObject::Create("Crowd")->AddComponent<Engine::AnimationInstancing>();
    ASSERT_EQ(Engine::AnimationInstancingManager::instances().size(), 1u);

    // Loading another scene unloads the battle scene, and with it the client whose clean-up is
    // checked below.
    Engine::SceneManager::LoadScene("RunstateEmpty");
    EXPECT_TRUE(log.Contains("LogicMgrClient Scene Unloaded"));
    EXPECT_TRUE(Engine::AnimationInstancingManager::instances().empty());
    EXPECT_EQ(GameSingleton::Count(), 0u);
    EXPECT_TRUE(Utility::GameObjectPool::GetObjectRuleInfo().empty());
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(3), 0);
    EXPECT_EQ(MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::RoomSeqId), 0);
    EXPECT_EQ(global->roomParams, nullptr);
    EXPECT_EQ(global->GetDeactiveRoomParams(1), nullptr);
    EXPECT_EQ(global->GetDeactiveRoomParams(2), nullptr);
    // 100 ms is well past the timer's 10, so it would have fired had it still been there.
    Utility::Singleton<GameTimer>::getInstance()->OnUpdate(100);
    EXPECT_FALSE(processWide);
    run.timer.OnUpdate(1000);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    // The global parameters live on across the load.
    EXPECT_EQ(GameGlobalParam::getInstance(), global);

    // The clean-up is one-shot: a later unload without a client clears nothing.
    Mission::MissionManager::getInstance()->SetMissionParam(3, 5);
    // Without this, the unload message of the first load would still be found below.
    log.Clear();
    Engine::SceneManager::LoadScene("RunstateEmpty");
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(3), 5);
    EXPECT_FALSE(log.Contains("LogicMgrClient Scene Unloaded"));
}

} // namespace
