#include "account/PlayerData.h"
#include "battle/mission/MissionManager.h"
#include "battle/mission/script/MissionBaoxiang.h"
#include "battle/mission/script/MissionObject.h"
#include "battle/mission/script/MissionResult.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/timer/global/GameTimer.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "support/EngineTest.h"

using Game::GameLogicGlobal;

namespace {

// The demo scene of the older scene scripts: a resettable door on parameter 1, a chest opened by
// parameter 2 that sets 3, a chest whose appear roll always fails, and a result panel won on 3.
class OlderScriptsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        GameLogicGlobal& run = *GameLogicGlobal::getInstance();
        run.chapterId = 2;
        run.missionCount = 3;
        run.rand->SetRandSeed(5);
        Mission::MissionManager::getInstance()->Clear();
    }

    void LoadWithSquad()
    {
        Engine::SceneManager::LoadScene("OlderScripts");
        PlayerManager& roster = *PlayerManager::getInstance();
        roster.GatherEmptyPlayers();
        for (int id = 1; id <= 2; ++id) {
            Game::PlayerData data;
            data.tmplId = id;
            data.maxHp = 100;
            roster.AddPlayer(Game::PlayerInfo::Create(data, true));
        }
        Engine::GameObject::Create("Squad")->AddComponent<PlayerController>();
        Frames(1);
    }

    static void SetParam(int key, int value) { Mission::MissionManager::getInstance()->SetMissionParam(key, value); }
    template <class T>
    static T* Find(const char* path)
    {
        Engine::GameObject* obj = Engine::GameObject::Find(path);
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    static float Z(const char* path) { return Engine::GameObject::Find(path)->transform()->position().z; }
};

TEST_F(OlderScriptsTest, TheDoorSlidesOpenAtItsParameterAndBackWhenItGoes)
{
    LoadWithSquad();
    EXPECT_FLOAT_EQ(Z("Door"), 10.0f);
    SetParam(1, 1);
    Seconds(0.35); // the next check, then part of the slide
    const float halfway = Z("Door");
    EXPECT_GT(halfway, 10.0f);
    EXPECT_LT(halfway, 13.0f);
    Seconds(4.0); // eases in: each frame covers a share of what is left, then snaps
    EXPECT_FLOAT_EQ(Z("Door"), 13.0f);
    EXPECT_FALSE(Find<Mission::MissionObject>("Door")->isMoving());

    SetParam(1, 0);
    Seconds(4.0);
    EXPECT_FLOAT_EQ(Z("Door"), 10.0f);
    SetParam(1, 1);
    Seconds(4.0);
    EXPECT_FLOAT_EQ(Z("Door"), 13.0f); // opens again
}

TEST_F(OlderScriptsTest, ADoorThatCannotResetStopsCheckingOnceOpen)
{
    LoadWithSquad();
    Mission::MissionObject* door = Find<Mission::MissionObject>("Door");
    door->isCanReset = false;
    SetParam(1, 1);
    Seconds(3.0);
    EXPECT_FALSE(door->isChecking());
    SetParam(1, 0);
    Seconds(3.0);
    EXPECT_FLOAT_EQ(Z("Door"), 13.0f);
}

TEST_F(OlderScriptsTest, AChestOpensAndItsOpeningWinsTheResult)
{
    LoadWithSquad();
    Game::MgrChapter::getInstance()->OpenChapterData(2);
    EXPECT_EQ(Engine::GameObject::Find("RareChest"), nullptr); // its roll failed: gone with its checks
    MissionResult* result = Find<MissionResult>("Result");
    Mission::MissionBaoxiang* chest = Find<Mission::MissionBaoxiang>("Chest");
    Seconds(1.5);
    EXPECT_FALSE(result->isShow()); // no win before the chest's parameter

    SetParam(2, 1);
    Frames(1);
    EXPECT_TRUE(chest->triggered);
    ASSERT_TRUE(chest->CallMethod("OnOpenEnd"));
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(3), 1);
    Seconds(1.1);
    EXPECT_TRUE(result->isShow());
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("Result/Win")->alpha, 1.0f);
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("Result/Lose")->alpha, 0.0f);
    EXPECT_EQ(Game::MgrChapter::getInstance()->GetChapterData(2)->missionCompleteAmount, 3);
}

TEST_F(OlderScriptsTest, WithoutHeroesTheResultShowsTheLossAtOnce)
{
    Engine::SceneManager::LoadScene("OlderScripts");
    Frames(3); // the first physics step comes with the second frame
    EXPECT_TRUE(Find<MissionResult>("Result")->isShow());
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("Result/Lose")->alpha, 1.0f);
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("Result/Win")->alpha, 0.0f);
}

TEST_F(OlderScriptsTest, RestartRebuildsTheTimerAndRosterForTheNextBattle)
{
    LoadWithSquad();
    const int oldTimer = ::GameTimer::getInstance()->GetInstanceID();
    const int oldRoster = PlayerManager::getInstance()->GetInstanceID();
    Find<MissionResult>("Result")->Restart();
    // The next battle's load ends this scene: the timer and roster go with it, and the new scene's
    // door checks on a new timer.
    Engine::SceneManager::LoadScene("OlderScripts");
    EXPECT_NE(::GameTimer::getInstance()->GetInstanceID(), oldTimer);
    EXPECT_NE(PlayerManager::getInstance()->GetInstanceID(), oldRoster);
    ASSERT_NE(Find<Mission::MissionObject>("Door"), nullptr);
    EXPECT_TRUE(Find<Mission::MissionObject>("Door")->isChecking());
    EXPECT_GT(::GameTimer::getInstance()->timerAmount(), 0);
}

} // namespace
