/*
 * Pins the state of the run's logic singleton: its starting values, its log counters, its choice
 * of random generator and what a new chapter clears. A chapter starts in two steps, ResetRunState
 * for the counters and collections, then SeedRun for the generator. The frame and time counts and
 * a generator set as active pass through both unchanged.
 */
#include "framework/run/GameLogicGlobal.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

class GameLogicGlobalTest : public TestSupport::EngineTest {
protected:
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
};

TEST_F(GameLogicGlobalTest, CreatedWithItsDefaults)
{
    EXPECT_EQ(run.missionRandSeed, 1u);
    EXPECT_EQ(run.playSpeed, 1000);
    ASSERT_NE(run.rand, nullptr);
    EXPECT_GE(run.rand->randSeed(), 1u);
    EXPECT_LE(run.rand->randSeed(), 999999u);
    EXPECT_EQ(run.GetLogCount(GameLogicGlobal::Tp_AdvGBL), 0);
    run.DoLogCount(GameLogicGlobal::Tp_AdvGBL);
    // The list grows to reach the counted type's index, so a first count of Tp_AdvGBL leaves five
    // zeros in front of it.
    EXPECT_EQ(run.logicLogCount, (std::vector<int>{0, 0, 0, 0, 0, 1}));
    run.DoLogCount(GameLogicGlobal::Tp_Reopen);
    EXPECT_EQ(run.GetLogCount(GameLogicGlobal::Tp_Reopen), 1);
    run.logicLogCount[0] = INT32_MAX; // as a resumed snapshot may hold it
    // A counter at the top of its range stays there, since one more would overflow a signed int.
    run.DoLogCount(GameLogicGlobal::Tp_Reopen);
    EXPECT_EQ(run.GetLogCount(GameLogicGlobal::Tp_Reopen), INT32_MAX);
}

TEST_F(GameLogicGlobalTest, ActiveRandFallsBackToTheRunGenerator)
{
    EXPECT_EQ(run.activeRand(), run.rand);
    run.rand->SetRandSeed(1);
    // The draw must step the run's own generator; a copy would leave its seed at 1.
    run.activeRand()->Range(0, 9);
    EXPECT_EQ(run.rand->randSeed(), GameRandom::NextSeed(1));
    auto chest = std::make_shared<GameRandom>();
    run.SetActiveRand(chest);
    EXPECT_EQ(run.activeRand(), chest);
    run.SetActiveRand(nullptr);
    EXPECT_EQ(run.activeRand(), run.rand);
}

TEST_F(GameLogicGlobalTest, ChapterStartResetsTheRunButNotTheClockOrTheOverride)
{
    // The second pass starts from the state the first one left, so the reset is checked on a used
    // singleton too.
    for (int chapter = 1; chapter <= 2; ++chapter) {
        run.frameCount = 40;
        run.timeCount = 690;
        run.missionCount = 3;
        run.missionConfigIndex = 2;
        run.roomCount = 4;
        run.reviveCount = 1;
        run.heroDeadCount = 2;
        run.reviveMissionCount = 3;
        run.gameTimeCount = 500;
        run.diamondUsed = 30;
        run.roomPrefabAppears.Add("Rooms/A");
        run.seedSelled.Set("1_2_3", 77);
        run.DoLogCount(GameLogicGlobal::Tp_Reopen);
        auto chest = std::make_shared<GameRandom>();
        run.SetActiveRand(chest);

        // Fixes the engine's random source, so the draws that follow are the same on each test
        // run.
        Engine::Random::InitState(static_cast<uint32_t>(chapter));
        run.ResetRunState(chapter, 5);
        const uint32_t seed = run.SeedRun();

        EXPECT_EQ(run.chapterId, chapter);
        EXPECT_EQ(run.bestMissionComplete, 5);
        for (const int v : {run.missionCount, run.missionConfigIndex, run.roomCount, run.reviveCount,
                 run.heroDeadCount, run.reviveMissionCount, run.gameTimeCount, run.diamondUsed}) {
            EXPECT_EQ(v, 0);
        }
        EXPECT_TRUE(run.roomPrefabAppears.empty());
        EXPECT_TRUE(run.seedSelled.empty());
        EXPECT_TRUE(run.logicLogCount.empty());
        EXPECT_GE(seed, 1u);
        EXPECT_LE(seed, 999999u);
        EXPECT_EQ(run.missionRandSeed, seed);
        EXPECT_EQ(run.rand->randSeed(), seed);
        EXPECT_EQ(run.frameCount, 40);
        EXPECT_EQ(run.timeCount, 690);
        EXPECT_EQ(run.activeRand(), chest);
    }
}

} // namespace
