#include "battle/mission/MissionManager.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "support/EngineTest.h"

#include <string>

using Game::GameLogicGlobal;

namespace {

// The demo scene of the mission kinds: a zone at the squad's start sets 1, a delay on 1 sets 2,
// a statue that appears on 2 sets 3, a bin that appears on 3 (setting 4) and opens once a hero
// has stood by it and its bar has filled (setting 5), and a beam cut short by a wall.
class MissionKindsSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        GameLogicGlobal& run = *GameLogicGlobal::getInstance();
        run.missionCount = 1;
        run.rand->SetRandSeed(5);
        Mission::MissionManager::getInstance()->Clear();
        Engine::SceneManager::LoadScene("MissionKinds");
        PlayerManager& roster = *PlayerManager::getInstance();
        roster.GatherEmptyPlayers();
        for (int id = 1; id <= 2; ++id) {
            Game::PlayerData data;
            data.tmplId = id;
            data.maxHp = 100;
            roster.AddPlayer(Game::PlayerInfo::Create(data, true));
        }
        Frames(1);
    }

    static int Param(int key) { return Mission::MissionManager::getInstance()->GetMissionParam(key); }
};

TEST_F(MissionKindsSceneTest, TheChainRunsFromTheStartZoneToTheOpenedBinInOrder)
{
    Seconds(0.4);
    EXPECT_EQ(Param(1), 1);
    EXPECT_EQ(Param(2), 0); // the delay holds it back
    Seconds(6.0);
    for (int key = 1; key <= 5; ++key) {
        EXPECT_EQ(Param(key), 1) << key;
    }
    EXPECT_EQ(Engine::GameObject::Find("Bin"), nullptr); // gone once open
    const char* lines[] = {"MissionTrigger Start triggered", "MissionDelay Delay ran after 500 ms",
        "MissionAppear Statue has appeared", "MissionLajitong Bin opened"};
    int last = -1;
    for (const char* line : lines) {
        const int at = log.IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    EXPECT_EQ(log.Count("MissionTrigger Start triggered"), 1);
}

TEST_F(MissionKindsSceneTest, TheBeamStopsAtTheWall)
{
    Frames(1);
    const Engine::Vector3 scale = Engine::GameObject::Find("Beam/Flame")->transform()->localScale();
    EXPECT_NEAR(scale.z, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_TRUE(log.Contains("TrapScaleMaskObstacle Beam scaled to 1.00 1.00 0.40"));
}

} // namespace
