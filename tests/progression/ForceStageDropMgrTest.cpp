/*
 * Follows forced drops from the chapter's templates to the moment they fall.
 * InitializeForceStageDrop turns the templates into records per stage, PrepareForceStageDrop
 * counts how many triggering events the remaining rooms still hold, and CaculateForceStageDrop
 * spends one such event and calls back for each drop that falls. Records, counters and the random
 * generator live in the run singleton, so the order is initialize, set the stage, count, then
 * raise events. Some tests write the event counts by hand in place of the counting step.
 */
#include "battle/stage/RoomScene.h"
#include "enemy/attack/EnemyAttack.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropMgr.h"
#include "progression/ForceStageDropMgr.h"
#include "progression/MgrChapter.h"
#include "support/EngineTest.h"

#include <map>

using namespace Game;

namespace ForceStageDropTests {

// A room scene and enemy controller filled by the test instead of a stage set-up.
class StageScene : public RoomScene {
    QV_COMPONENT(StageScene, RoomScene, "Test.StageScene")

public:
    // The two lists run in parallel: a room without enemies still adds its empty enemyCtrl, so an
    // index means the same room in both.
    void AddRoom(RoomCtrl* room)
    {
        _rooms.emplace_back(room);
        _monsters.push_back(room->enemyCtrl);
    }
};

class Monsters : public RoomEnemyCtrl {
    QV_COMPONENT(Monsters, RoomEnemyCtrl, "Test.Monsters")

public:
    void AddSpawn(EnemySpawn* spawn) { _spawns.emplace_back(spawn); }
};

QV_REGISTER_TYPE(StageScene)
QV_REGISTER_TYPE(Monsters)

class ForceStageDropMgrTest : public TestSupport::EngineTest {
protected:
    // The assets must be chosen before chapter 1 is read. Its templates are then copied into the
    // drop manager, and the fixed seed makes the draws repeatable.
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "chapter");
        for (const ExtraDropTemplate& tmpl : MgrChapter::getInstance()->GetChapterTemplate(1)->extraDrops) {
            ExtraDropMgr::getInstance()->SetExtraDropTemplate(std::make_shared<ExtraDropTemplate>(tmpl));
        }
        run.rand->SetRandSeed(777);
    }

    // Stages count from 1 and the list from 0. The list must already reach the stage, so
    // InitializeForceStageDrop has to run first; the result is null when the stage has no record
    // for the id.
    std::vector<ForceStageDrop>* Records(int stage, int withDropId)
    {
        return run.forceStageDrops[static_cast<size_t>(stage - 1)].Find(withDropId);
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
};

TEST_F(ForceStageDropMgrTest, LeavesBecomeRecordsPerStageAndWithDropId)
{
    ForceStageDropMgr::InitializeForceStageDrop(20);
    ASSERT_EQ(run.forceStageDrops.size(), 3u);
    // A stage without forced drops keeps an empty entry, so the later stages stay at their own
    // index.
    EXPECT_TRUE(run.forceStageDrops[0].empty());
    const std::vector<ForceStageDrop>* stage2 = Records(2, 5);
    ASSERT_NE(stage2, nullptr);
    ASSERT_EQ(stage2->size(), 2u);
    EXPECT_EQ((*stage2)[0].forceDropId, 9);
    EXPECT_EQ((*stage2)[0].forceDropTimes, 2);
    EXPECT_EQ((*stage2)[1].forceDropId, 10);
    EXPECT_EQ((*stage2)[1].forceDropTimes, 1);
    ASSERT_NE(Records(3, 6), nullptr);
    EXPECT_EQ(Records(3, 6)->front().forceDropTimes, 1);

    // With 0 the list ends up empty as a whole, not as three empty stages, and the earlier records
    // are gone.
    ForceStageDropMgr::InitializeForceStageDrop(0);
    EXPECT_TRUE(run.forceStageDrops.empty());
}

TEST_F(ForceStageDropMgrTest, EveryForcedDropFallsExactlyOnceByTheLastCountedEvent)
{
    ForceStageDropMgr::InitializeForceStageDrop(20);
    run.missionCount = 2;
    // Stands in for PrepareForceStageDrop: four events are still to come for both records under id
    // 5.
    for (ForceStageDrop& record : *Records(2, 5)) {
        record.withDropAmount = 4;
    }
    std::map<int, int> dropped;
    const auto drop = [&dropped](int forceDropId) { ++dropped[forceDropId]; };

    // An event without a record of this stage draws nothing.
    const uint32_t before = run.rand->randSeed();
    // Id 6 has a record, but in stage 3, while the run is in stage 2; id 99 has none. An unchanged
    // seed proves that neither call used up a random number, which would shift later results of
    // the run.
    ForceStageDropMgr::CaculateForceStageDrop(6, drop);
    ForceStageDropMgr::CaculateForceStageDrop(99, drop);
    EXPECT_EQ(run.rand->randSeed(), before);
    EXPECT_TRUE(dropped.empty());

    for (int event = 0; event < 4; ++event) {
        ForceStageDropMgr::CaculateForceStageDrop(5, drop);
    }
    // A drop falls when the draw from 1 to the events left is no higher than the drops still owed.
    // Once both numbers are equal, say two owed and two events left, each draw succeeds, so
    // nothing can be left over after the fourth event.
    EXPECT_EQ(dropped[9], 2);
    EXPECT_EQ(dropped[10], 1);

    // Fewer events counted than forced drops pending: every event drops, and the count goes negative.
    ForceStageDrop& record = Records(2, 5)->front();
    // Two drops are owed with one event counted. The first event takes the count to 0 and the
    // second to -1, both dropping; the third finds nothing owed and leaves the count at -1. Id 9
    // thus goes from 2 to 4 in all.
    record.forceDropTimes = 2;
    record.withDropAmount = 1;
    ForceStageDropMgr::CaculateForceStageDrop(5, drop);
    ForceStageDropMgr::CaculateForceStageDrop(5, drop);
    ForceStageDropMgr::CaculateForceStageDrop(5, drop);
    EXPECT_EQ(dropped[9], 4);
    EXPECT_EQ(dropped[10], 1);
    EXPECT_EQ(record.withDropAmount, -1);

    // Stage 4 lies past the three entries, so the lookup has to end without a record.
    run.missionCount = 4;
    ForceStageDropMgr::CaculateForceStageDrop(5, drop);
    EXPECT_EQ(dropped.size(), 2u);
}

TEST_F(ForceStageDropMgrTest, EachEventDrawsFromTheRunGeneratorOverTheEventsStillToCome)
{
    ForceStageDropMgr::InitializeForceStageDrop(20);
    run.missionCount = 2;
    std::vector<ForceStageDrop>& records = *Records(2, 5);
    // One record means at most one draw per event. A second one would draw from the same generator
    // in between and put the reference out of step.
    records.resize(1);
    records[0].forceDropTimes = 2;
    records[0].withDropAmount = 6;
    GameRandom reference;
    // Seeding with the run generator's current state makes the reference give the same sequence
    // without touching the original.
    reference.SetRandSeed(run.rand->randSeed());
    int times = 2;
    std::vector<bool> expected;
    std::vector<bool> dropped;
    for (int amount = 6; amount >= 1; --amount) {
        // The draw comes first, over 1 .. the events left including this one.
        if (times < 1) {
            expected.push_back(false);
        } else {
            // For the first event the range is 1 to 6 with two drops owed, so a draw of 1 or 2
            // lets one fall.
            const bool falls = times >= reference.Range(1, amount);
            times -= falls ? 1 : 0;
            expected.push_back(falls);
        }
        bool fell = false;
        ForceStageDropMgr::CaculateForceStageDrop(5, [&fell](int) { fell = true; });
        dropped.push_back(fell);
    }
    EXPECT_EQ(dropped, expected);
    // Equal end states show that the number of draws matches too, including none once both drops
    // have fallen.
    EXPECT_EQ(run.rand->randSeed(), reference.randSeed());
    EXPECT_EQ(records[0].forceDropTimes, 0);
}

TEST_F(ForceStageDropMgrTest, StageStartCountsTheConstantDropsOfTheRemainingRooms)
{
    ForceStageDropMgr::InitializeForceStageDrop(20);
    Engine::GameObject* grunt = Engine::Resources::LoadTemplate("Enemies/Grunt");
    ASSERT_NE(grunt, nullptr);

    Engine::GameObject* sceneObj = Engine::GameObject::Create("RoomScene");
    auto* scene = sceneObj->AddComponent<StageScene>();
    // Room 1 is behind the squad, room 2 is the current one, room 3 has no enemies, room 4 follows.
    const int amounts[] = {10, 3, -1, 1};
    for (const int amount : amounts) {
        Engine::GameObject* roomObj = Engine::GameObject::Create("Room");
        auto* room = roomObj->AddComponent<RoomCtrl>();
        // A negative amount stands for a room without enemies: it gets no enemy controller at all,
        // which the count has to pass over.
        if (amount >= 0) {
            auto* monsters = roomObj->AddComponent<Monsters>();
            auto* spawn = roomObj->AddComponent<EnemySpawn>();
            spawn->enemyAmount = amount;
            spawn->enemyPrefab = grunt;
            monsters->AddSpawn(spawn);
            room->enemyCtrl = monsters;
        }
        scene->AddRoom(room);
    }
    // Rooms count from 1 as well, so roomCount 2 takes in the amounts 3, none and 1, which makes
    // 4. Including room 1 would give 14, and stopping at the current room 3.
    run.missionCount = 2;
    run.roomCount = 2;
    ForceStageDropMgr::PrepareForceStageDrop(*scene);
    // The grunt's drop points 5 (constant, with constant leaf 7) and 9 count once per enemy.
    for (const ForceStageDrop& record : *Records(2, 5)) {
        EXPECT_EQ(record.withDropAmount, 4);
    }
    EXPECT_EQ(Records(3, 6)->front().withDropAmount, 0);
    // The template was only read.
    EXPECT_EQ(Engine::FindObjectOfType<EnemyAttack>(), nullptr);
}

} // namespace ForceStageDropTests
