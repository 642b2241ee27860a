#include "account/PlayerData.h"
#include "battle/mission/MissionManager.h"
#include "battle/choice/older/SkillSelect.h"
#include "battle/mission/script/MissionAlert.h"
#include "battle/mission/script/MissionBaoxiang.h"
#include "battle/mission/script/MissionDialog.h"
#include "battle/mission/script/MissionLight.h"
#include "battle/mission/script/MissionObject.h"
#include "battle/mission/script/MissionTrigger.h"
#include "battle/mission/script/MissionResult.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/timer/global/GameTimer.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/move/PlayerRun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "skill/skill/Skill.h"
#include "support/EngineTest.h"

using Game::GameLogicGlobal;

namespace {

// The demo scene of the older scene scripts: a zone at the squad's start that sets 1, a zone at the
// chest that sets 2 and 11; a resettable door and a lamp on parameter 1, a chest
// opened by parameter 2 that sets 3, a chest whose appear roll always fails, a result panel won on
// 3; a zone around the squad's start that sets 12 once 11 is set and no enemy is left, an alert on
// 12 whose close sets 13, the older skill picker on 13 setting 14, an unlock bar on 14 setting 15,
// a waiting hero who joins on 15, and a zone that replays the scene on 16.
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

    // Without the chain's start (the zones at the squad's start and at the chest), unless asked:
    // most tests set the parameters themselves.
    void LoadWithSquad(int heroCount = 2, bool withStart = false)
    {
        Engine::SceneManager::LoadScene("OlderScripts");
        if (!withStart) {
            for (const char* start : {"Start", "ChestZone"}) {
                Engine::Destroy(Engine::GameObject::Find(start));
            }
        }
        PlayerManager& roster = *PlayerManager::getInstance();
        roster.GatherEmptyPlayers();
        for (int id = 1; id <= heroCount; ++id) {
            Game::PlayerData data;
            data.tmplId = id;
            data.maxHp = 100;
            roster.AddPlayer(Game::PlayerInfo::Create(data, true));
        }
        Frames(1); // the scene's squad spawns the roster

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

TEST_F(OlderScriptsTest, TheSquadWalksTheChainFromItsStartToTheChestAndBackToTheAlert)
{
    LoadWithSquad(2, true);
    Game::MgrChapter::getInstance()->OpenChapterData(2);
    const auto param = [](int key) { return Mission::MissionManager::getInstance()->GetMissionParam(key); };
    Seconds(0.6);
    EXPECT_EQ(param(1), 1); // the door and the lamp
    EXPECT_EQ(param(2), 0);
    // The heroes go to the chest (held there: their runs would bring them back).
    const auto place = [](const Engine::Vector3& at) {
        for (const auto& hero : PlayerController::getInstance()->activePlayers) {
            hero->GetComponent<PlayerRun>()->SetEnabled(false);
            hero->transform()->SetPosition(at);
        }
    };
    place(Engine::Vector3(2.0f, 0.0f, 11.0f));
    Seconds(0.6);
    EXPECT_EQ(param(2), 1);
    EXPECT_EQ(param(11), 1);
    EXPECT_EQ(param(12), 0); // the heroes stand away from the start
    // The chest's animator opens it; the end of its opening wins the result.
    Seconds(1.2);
    EXPECT_EQ(param(3), 1);
    Seconds(1.1);
    EXPECT_TRUE(Find<MissionResult>("Result")->isShow());
    place(Engine::Vector3(0.0f, 0.0f, 0.0f));
    Seconds(0.6);
    EXPECT_EQ(param(12), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("OldCanvas/Alert")->alpha, 1.0f);
}

TEST_F(OlderScriptsTest, WithoutHeroesTheResultShowsTheLossAtOnce)
{
    PlayerManager::getInstance()->GatherEmptyPlayers(); // the scene's squad spawns nobody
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

TEST_F(OlderScriptsTest, TheLampSwitchesOnlyTheSlotItFilledOnceItsParameterComes)
{
    LoadWithSquad();
    const Engine::MeshRenderer* lamp = Find<Engine::MeshRenderer>("Lamp");
    const Engine::Material* grey = Engine::Resources::Load<Engine::Material>("MainScene/Grey");
    const Engine::Material* closed = Engine::Resources::Load<Engine::Material>("Battle/Older/LampClosed");
    const Engine::Material* open = Engine::Resources::Load<Engine::Material>("Battle/Older/LampOpen");
    ASSERT_EQ(lamp->sharedMaterials.size(), 2u);
    EXPECT_EQ(lamp->sharedMaterials[0].get(), grey);
    EXPECT_EQ(lamp->sharedMaterials[1].get(), closed); // the empty slot starts closed
    SetParam(1, 1);
    Seconds(0.35);
    EXPECT_EQ(lamp->sharedMaterials[0].get(), grey);
    EXPECT_EQ(lamp->sharedMaterials[1].get(), open);
    Seconds(0.35);
    EXPECT_FALSE(Find<Mission::MissionLight>("Lamp")->isChecking()); // stops once switched
    SetParam(1, 0);
    Seconds(1.0);
    EXPECT_EQ(lamp->sharedMaterials[1].get(), open);
}

// The zone needs parameter 11, no enemy left and every living hero inside its radius of 4.
TEST_F(OlderScriptsTest, TheZoneFiresOnceItsConditionsHoldAndItsHeroesAreInside)
{
    using Zone = Mission::MissionTrigger;
    struct Case {
        const char* name;
        int rangeType;
        float rangeA, rangeB;
        bool needAll;
        bool firesWithOneAway;
    };
    const Case cases[] = {
        {"sphere, every hero", Zone::Type_Sphere, 4.0f, 0.0f, true, false},
        {"box, every hero", Zone::Type_Box, 8.0f, 8.0f, true, false},
        {"sphere, one hero", Zone::Type_Sphere, 4.0f, 0.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mission::MissionManager::getInstance()->Clear();
        LoadWithSquad(2);
        Zone* zone = Find<Zone>("Zone");
        zone->rangeType = c.rangeType;
        zone->rangeA = c.rangeA;
        zone->rangeB = c.rangeB;
        zone->isTriggerNeedAllPlayer = c.needAll;
        Seconds(1.0);
        EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 0); // no parameter yet

        // One of the living heroes stands away (held there: its run would bring it back).
        ASSERT_EQ(PlayerController::getInstance()->activePlayers.size(), 2u);
        Engine::GameObject* away = PlayerController::getInstance()->activePlayers[1].get();
        away->GetComponent<PlayerRun>()->SetEnabled(false);
        away->transform()->SetPosition(Engine::Vector3(20.0f, 0.0f, 0.0f));
        SetParam(11, 1);
        Seconds(1.1);
        EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), c.firesWithOneAway ? 1 : 0);

        away->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
        Seconds(0.55);
        EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 1);
        SetParam(12, 0);
        Seconds(1.1);
        EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 0); // fires once only
    }
}

TEST_F(OlderScriptsTest, TheAlertOpensThePickerWhosePickGrantsTheSkillAndStartsTheUnlock)
{
    LoadWithSquad();
    Mission::MissionAlert* alert = Find<Mission::MissionAlert>("OldCanvas/Alert");
    const Engine::Camera* alertCamera = Find<Engine::Camera>("AlertCamera");
    Frames(2);
    EXPECT_FALSE(alert->isShown());
    EXPECT_FALSE(alertCamera->enabled());

    SetParam(12, 1);
    Frames(1);
    ASSERT_TRUE(alert->isShown());
    EXPECT_TRUE(alertCamera->enabled());
    SkillSelect* picker = Find<SkillSelect>("OldCanvas/Picker");
    EXPECT_FALSE(picker->isShown());
    Find<Engine::Button>("OldCanvas/Alert/BtnClose")->Click();
    EXPECT_FALSE(alertCamera->enabled());
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(13), 1);
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("OldCanvas/Alert"), nullptr);

    // The picker opens by itself (its filter is -1) and draws two different skills.
    ASSERT_TRUE(picker->isShown());
    const std::shared_ptr<Skill::Skill> first = picker->skillComps[0]->showSkill;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(picker->skillComps[1]->showSkill, nullptr);
    EXPECT_NE(first->skillPath, picker->skillComps[1]->showSkill->skillPath);
    const size_t before = PlayerManager::getInstance()->skills().size();
    Find<Engine::Button>("OldCanvas/Picker/View/Content/Card1")->Click();
    ASSERT_EQ(PlayerManager::getInstance()->skills().size(), before + 1);
    EXPECT_EQ(PlayerManager::getInstance()->skills().back()->skillPath, first->skillPath);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(14), 1);
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("OldCanvas/Picker"), nullptr);
    EXPECT_TRUE(Find<Engine::Canvas>("Unlock/Bar")->enabled()); // the unlock bar fills now
}

TEST_F(OlderScriptsTest, TheUnlockBarFillsOnlyWhileItsParameterHoldsAndFacesTheCamera)
{
    LoadWithSquad();
    const Engine::Slider* bar = Find<Engine::Slider>("Unlock/Bar");
    Frames(1);
    EXPECT_FALSE(Find<Engine::Canvas>("Unlock/Bar")->enabled());
    SetParam(14, 1);
    Seconds(5.0);
    EXPECT_NEAR(bar->value, 0.5f, 0.01f);
    EXPECT_TRUE(Find<Engine::Canvas>("Unlock/Bar")->enabled());
    const Engine::Vector3 facing = Engine::GameObject::Find("MainCamera")->transform()->forward();
    const Engine::Vector3 barFacing = Engine::GameObject::Find("Unlock/Bar")->transform()->forward();
    EXPECT_NEAR(Engine::Math::Dot(barFacing, facing), 1.0f, 1e-5f);

    SetParam(14, 0);
    Seconds(3.0);
    EXPECT_NEAR(bar->value, 0.5f, 0.01f); // stands still
    SetParam(14, 1);
    Seconds(4.8);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(15), 0);
    Seconds(0.4); // ten seconds of parameter in all
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(15), 1);
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("Unlock"), nullptr);
}

TEST_F(OlderScriptsTest, TheWaitingHeroJoinsTheSquadOnItsParameter)
{
    struct Case {
        bool withRecord;
        size_t squadAfter;
    };
    for (const Case c : {Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(c.withRecord ? "with its record" : "without a record");
        Mission::MissionManager::getInstance()->Clear();
        LoadWithSquad(1);
        Engine::GameObject* joiner = Engine::GameObject::Find("Joiner");
        std::shared_ptr<Game::PlayerInfo> info;
        if (c.withRecord) {
            Game::PlayerData data;
            data.tmplId = 2;
            data.maxHp = 100;
            info = Game::PlayerInfo::Create(data, true);
            joiner->GetComponent<Game::PlayerCtrl>()->logic.info = info;
        }
        Frames(2);
        EXPECT_EQ(PlayerController::getInstance()->activePlayers.size(), 1u);
        SetParam(15, 1);
        Frames(1);
        EXPECT_EQ(PlayerController::getInstance()->activePlayers.size(), c.squadAfter);
        EXPECT_EQ(PlayerController::IsPlayerCanAttack(joiner), c.withRecord);
        if (c.withRecord) {
            ASSERT_GE(PlayerManager::getInstance()->GetPlayers().size(), 2u);
            EXPECT_EQ(PlayerManager::getInstance()->GetPlayers()[1], info);
        }
        Frames(1);
        EXPECT_EQ(Engine::GameObject::Find("Join"), nullptr); // done either way
        EXPECT_NE(Engine::GameObject::Find("Joiner"), nullptr);
    }
    // The join's lines stay scene data.
    const Mission::MissionDialog* dialog = Find<Mission::MissionDialog>("Dialog");
    ASSERT_EQ(dialog->dialogs.size(), 2u);
    EXPECT_EQ(dialog->dialogs[0].playerTmplId, 2);
    EXPECT_FLOAT_EQ(dialog->dialogs[1].startTime, 2.5f);
}

TEST_F(OlderScriptsTest, TheReplayZoneSwitchesToTheSceneAgain)
{
    LoadWithSquad();
    // A fresh scene service: one started by an earlier test in this process holds its gone view.
    QV::QvMain::Quit();
    QV::QvMain::Startup();
    const int oldDoor = Engine::GameObject::Find("Door")->GetInstanceID();
    SetParam(16, 1);
    Seconds(1.5);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "OlderScripts");
    ASSERT_NE(Engine::GameObject::Find("Door"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("Door")->GetInstanceID(), oldDoor);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(16), 0); // cleared with the old scene
}

} // namespace
