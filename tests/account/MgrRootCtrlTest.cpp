/*
 * Follows the main scene's controller from loading the scene to a chapter under way: new players
 * are stocked and sent into the tutorial, and others get the main page. OpenChapter starts a run
 * afresh and ReOpenChapter continues one from pause data. Both work on shared state, namely the
 * run in GameLogicGlobal, the global buff managers and the stage path in RoomScene, so the tests
 * plant leftovers there and check what a launch clears or keeps. Scene loads take several frames,
 * and the tests wait for them before they go on.
 */
#include "account/MgrData.h"
#include "account/MgrMain.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "account/MgrServerConnect.h"
#include "account/MgrRootCtrl.h"
#include "battle/logic/LogicMgrClient.h"
#include "battle/stage/RoomScene.h"
#include "engine/Engine.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropMgr.h"
#include "support/EngineTest.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerManager.h"
#include "skill/buff/BuffTmplData.h"
#include "support/LocalHttpServer.h"
#include "skill/global/BuffGlobalEffectMgr.h"
#include "skill/global/BuffGlobalValueMgr.h"

using namespace Game;

namespace {

class MgrRootCtrlTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "chapter");
    }

    // Frames until the named scene is the active one (scene service loads take real time).
    bool WaitForScene(const std::string& name, int frames = 120)
    {
        // Looks before it runs a frame, so a scene that is already active is reported at once.
        // Such a result does not prove that a new load took place.
        for (int i = 0; i < frames; ++i) {
            if (Engine::SceneManager::GetActiveScene().name() == name) {
                return true;
            }
            Frames(1);
        }
        return false;
    }

    // The same object the launch code works on: tests plant leftovers through it and read the
    // outcome from it.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
};

TEST_F(MgrRootCtrlTest, ANewPlayerGetsTheFirstStockOnceAndIsSentIntoTheTutorialChapter)
{
    MgrRoot& root = *MgrRoot::getInstance();
    root.dataRoot->coin = 5;
    Engine::SceneManager::LoadScene("ChapterMain");
    EXPECT_EQ(root.dataRoot->createTime, 1767225600);
    EXPECT_EQ(root.dataRoot->acPointTime, 1767225600);
    EXPECT_EQ(root.dataRoot->acPoint, 20);
    // The stock replaces the balance. Added to the 5 coins set above, it would give 205.
    EXPECT_EQ(root.dataRoot->coin, 200);
    EXPECT_TRUE(log.Contains("OpenChapter 10000"));
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Start 10000"));
    // The stock's change travelled with the launch's commit.
    EXPECT_GE(MgrServer::getInstance()->commitMgr().GetRunDataTick(MgrRoot::DataSaveTag), 1);
    EXPECT_EQ(run.chapterId, MgrChapter::GuideChapterId);
    ASSERT_NE(MgrRootCtrl::getInstance(), nullptr);
    // The player went straight into the tutorial, so the main page was not built.
    EXPECT_EQ(MgrRootCtrl::getInstance()->mainViewInstance(), nullptr);
    EXPECT_TRUE(WaitForScene("ChapterBattle"));
    EXPECT_NE(Engine::FindObjectOfType<LogicMgrClient>(), nullptr);

    // Back in the main scene: no second stock; without a snapshot the tutorial starts afresh.
    root.dataRoot->coin = 7;
    // Without this the messages of the first load would satisfy the check below.
    log.Clear();
    Engine::SceneManager::LoadScene("ChapterMain");
    // The odd balance of 7 would be overwritten if the stock were given a second time.
    EXPECT_EQ(root.dataRoot->coin, 7);
    EXPECT_TRUE(log.Contains("OpenChapter 10000"));
}

TEST_F(MgrRootCtrlTest, ATutorialSnapshotIsResumedAndOnceTheTutorialIsDoneTheMainPageShows)
{
    MgrChapter::ChapterPauseData pause;
    pause.chapterId = MgrChapter::GuideChapterId;
    pause.missionTemplateAmount = 2;
    pause.missionCompleteAmount = 1;
    MgrData::SaveData(pause, MgrChapter::ChapterPauseTag);
    Engine::SceneManager::LoadScene("ChapterMain");
    EXPECT_TRUE(log.Contains("ReOpenChapter 10000"));
    // This tells a resume from a new start. Looking for OpenChapter would not, since that text is
    // also part of ReOpenChapter.
    EXPECT_FALSE(log.Contains("Chapter_Start"));
    // One stage of two is complete, so the resume goes on with the second.
    EXPECT_EQ(RoomScene::RoomSceneConfigPath, std::optional<std::string>("Stages/S2"));
    EXPECT_TRUE(WaitForScene("ChapterBattle"));

    // Opening function 3 is what marks the tutorial as done, so the next load shows the main page
    // in its place.
    MgrRoot::getInstance()->CostFuncOpend(3);
    log.Clear();
    Engine::SceneManager::LoadScene("ChapterMain");
    ASSERT_NE(MgrRootCtrl::getInstance(), nullptr);
    EXPECT_NE(MgrRootCtrl::getInstance()->mainViewInstance(), nullptr);
    EXPECT_FALSE(log.Contains("OpenChapter"));
    EXPECT_FALSE(log.Contains("ReOpenChapter"));
}

TEST_F(MgrRootCtrlTest, ALaunchResetsTheRunAndPreparesItsDrops)
{
    // What a previous run left behind.
    run.lootDrops = {ExtraDropInstance::Create(2, 30, 0, 0)};
    run.diamondUsed = 12;
    run.seedSelled.Set("1_1_5", 9u);
    run.dropLimits.Set("Drops/Old", 1);
    run.missionCount = 4;
    // Books loot through the manager as well, so that its index refers to an entry of the old
    // list. The list and the index have to be emptied together.
    ExtraDropMgr::DoGameDrop(2, 5, 0, 0);
    using Effect = Skill::BuffGlobalEffectMgr::EffectType;
    Skill::BuffGlobalValueMgr::getInstance()->ChangeEffectValue(3, 250.0f);
    Skill::BuffGlobalEffectMgr::getInstance()->AddEffect(Effect::Tp_BuffGroupExistEnemyDamage, 11, 2, 300);

    MgrRootCtrl::OpenChapter(1);
    EXPECT_FLOAT_EQ(Skill::BuffGlobalValueMgr::getInstance()->GetEffectValue(3), 0.0f);
    EXPECT_EQ(Skill::BuffGlobalEffectMgr::getInstance()->GetEffectInfo(Effect::Tp_BuffGroupExistEnemyDamage), nullptr);
    EXPECT_EQ(run.chapterId, 1);
    EXPECT_EQ(run.missionCount, 0);
    EXPECT_TRUE(run.lootDrops.empty());
    EXPECT_EQ(run.diamondUsed, 0);
    EXPECT_TRUE(run.seedSelled.empty());
    // Only the limit prepared for this chapter is left. The old one must not count against the new
    // run.
    ASSERT_EQ(run.dropLimits.size(), 1u);
    EXPECT_EQ(*run.dropLimits.Find("Drops/Heart"), 2);
    EXPECT_EQ(run.forceStageDrops.size(), 3u);
    EXPECT_NE(ExtraDropMgr::getInstance()->GetExtraDropTemplate(7), nullptr);
    EXPECT_EQ(GameGlobalParam::getInstance()->coinEnhance, 100);
    EXPECT_EQ(GameGlobalParam::getInstance()->aetherEnhance, 50);
    EXPECT_EQ(RoomScene::RoomSceneConfigPath, std::optional<std::string>("Stages/S1"));
    // A new run starts its generator from the mission seed, which lies between 1 and 999999 and so
    // is not 0.
    EXPECT_EQ(run.rand->randSeed(), run.missionRandSeed);
    EXPECT_GE(run.missionRandSeed, 1u);
    EXPECT_LE(run.missionRandSeed, 999999u);
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Start 1"));

    // The next launch has its own limits and its own seed; the loot ledger's index starts empty.
    ExtraDropMgr::DoGameDrop(2, 5, 0, 0);
    const uint32_t firstSeed = run.missionRandSeed;
    // Puts the engine's generator into a fixed state before the second launch, whose seed must
    // differ from the first.
    Engine::Random::InitState(999);
    MgrRootCtrl::OpenChapter(5);
    EXPECT_TRUE(run.dropLimits.empty());
    EXPECT_TRUE(run.forceStageDrops.empty());
    EXPECT_TRUE(run.lootDrops.empty());
    EXPECT_NE(run.missionRandSeed, firstSeed);
    ExtraDropMgr::DoGameDrop(2, 5, 0, 0);
    // Exactly one entry with the 5 just dropped. Amounts of the run before must not be added, and
    // an index kept from it would point at an entry that is gone.
    EXPECT_EQ(run.lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(2, 5, 0, 0)}));
    EXPECT_TRUE(WaitForScene("ChapterBattle"));
}

TEST_F(MgrRootCtrlTest, TheLastSquadsGlobalValuesAreGoneBeforeTheNextRunStarts)
{
    Skill::BuffTmplData global;
    global.buffStyle.buffType = Skill::BuffTypeDef::Type_GlobalValue;
    global.param = 3;
    global.value = 0.25f;
    std::shared_ptr<PlayerInfo> hero;
    // The list can hold empty places, so the loop keeps the first hero that exists.
    for (const auto& info : PlayerManager::getInstance()->GetPlayers()) {
        hero = hero != nullptr ? hero : info;
    }
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->buffs->CreateBuff(global), nullptr);
    auto* values = Skill::BuffGlobalValueMgr::getInstance();
    ASSERT_FLOAT_EQ(values->GetEffectValue(3), 0.25f);
    // Both ways into a run are tried, first a new start and then a resume.
    for (const bool resume : {false, true}) {
        if (resume) {
            // The launch before this replaced the squad, so the hero is fetched again from the new
            // one, at index tmplId - 1. The old pointer still holds its object here, which is why
            // its id can be read.
            hero = PlayerManager::getInstance()->GetPlayers()[static_cast<size_t>(hero->tmplId - 1)];
            ASSERT_NE(hero, nullptr);
            // The first launch cleared the value, so the buff is applied anew. Without it the
            // resume would have nothing to remove.
            hero->buffs->CreateBuff(global);
            MgrChapter::ChapterPauseData data;
            data.chapterId = 1;
            MgrRootCtrl::ReOpenChapter(data);
        } else {
            MgrRootCtrl::OpenChapter(1);
        }
        // The old squad manager goes at the end of the frame: look after it.
        Frames(1);
        EXPECT_FLOAT_EQ(values->GetEffectValue(3), 0.0f) << resume;
    }
}

TEST_F(MgrRootCtrlTest, AnUnknownChapterChangesNothing)
{
    // A marker: an unknown chapter has to be turned down before the launch touches the run.
    run.chapterId = 3;
    MgrRootCtrl::OpenChapter(77);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "ChapterTemplate 77 not exist"));
    EXPECT_EQ(run.chapterId, 3);
    EXPECT_FALSE(log.Contains("Chapter_Start"));
}

TEST_F(MgrRootCtrlTest, AResumeConfiguresTheFirstStageNotCompletedAndKeepsTheSeeds)
{
    MgrChapter::ChapterPauseData data;
    data.chapterId = 3;
    data.missionTemplateAmount = 4;
    data.missionCompleteAmount = 2;
    data.roomCompleteAmount = 1;
    data.randSeed = 4321;
    data.missionRandSeed = 8765;
    data.logicLogCount = std::vector<int>{0, 2};
    MgrRootCtrl::ReOpenChapter(data);
    EXPECT_EQ(RoomScene::RoomSceneConfigPath, std::optional<std::string>("Stages/S3"));
    // Counts the stage being entered: 2 complete gives 3, and 1 room complete gives 2.
    EXPECT_EQ(run.missionCount, 3);
    EXPECT_EQ(run.roomCount, 2);
    // The generator continues from its own saved seed, while the mission seed is kept beside it
    // and not drawn again.
    EXPECT_EQ(run.rand->randSeed(), 4321u);
    EXPECT_EQ(run.missionRandSeed, 8765u);
    // The resume itself raises the first counter from 0 to 1 and leaves the second alone.
    EXPECT_EQ(run.logicLogCount, (std::vector<int>{1, 2}));
    ASSERT_TRUE(run.initEnd);
    // The callback is run by hand here, so its message can be checked without waiting for the
    // battle scene.
    run.initEnd();
    EXPECT_TRUE(log.Contains("reopen succ"));
    EXPECT_FALSE(log.Contains("Chapter_Start"));
    EXPECT_TRUE(WaitForScene("ChapterBattle"));
}

TEST_F(MgrRootCtrlTest, AChapterTemplateTakesThePlaceOfTheMainPage)
{
    Engine::SceneManager::LoadScene("ChapterEmpty");
    Engine::GameObject* rootObj = Engine::GameObject::Create("Root");
    auto* root = rootObj->AddComponent<MgrRootCtrl>();
    ASSERT_EQ(MgrRootCtrl::getInstance(), root);
    // The tutorial went first (its function is not open); now the player starts chapter 2.
    MgrRootCtrl::OpenChapter(2);
    // Chapter 2 has a template that loads, so it is built under the root that is already there.
    ASSERT_NE(root->chapterInstance(), nullptr);
    EXPECT_EQ(root->chapterInstance()->name(), "InPlace(Clone)");

    // A template that does not load falls back to the scene.
    MgrRootCtrl::OpenChapter(4);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "first chapter scenePrefab Chapters/Missing not exist"));
    EXPECT_TRUE(WaitForScene("ChapterBattle"));

    // Without a main-scene root the chapter's scene is loaded by name, and nothing in place.
    ASSERT_EQ(MgrRootCtrl::getInstance(), nullptr);
    // The battle scene is already active, so WaitForScene would return at once. Counting the loads
    // shows that it was really loaded again.
    int battleLoads = 0;
    const auto watch = Engine::SceneManager::sceneLoaded().Add(
        [&](Engine::Scene scene, Engine::LoadSceneMode) { battleLoads += scene.name() == "ChapterBattle" ? 1 : 0; });
    MgrRootCtrl::OpenChapter(2);
    EXPECT_EQ(Engine::GameObject::Find("InPlace(Clone)"), nullptr);
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return battleLoads == 1; }, 120));
    EXPECT_EQ(Engine::GameObject::Find("InPlace(Clone)"), nullptr);
    // The handler refers to a local counter. Left registered, it would write to it after the test
    // has ended.
    Engine::SceneManager::sceneLoaded().Remove(watch);
}

TEST_F(MgrRootCtrlTest, WithoutTheLoaderTheRootLogsInAsARoutineOfItsOwn)
{
    // With the tutorial done, the root does not launch a chapter, and only the login is left to
    // look at.
    MgrRoot::getInstance()->CostFuncOpend(MgrChapter::getInstance()->guideChapterCompleteFuncId());
    MgrServerConnect::SetServerOffline(false);
    TestSupport::LocalHttpServer server([](const TestSupport::LocalHttpServer::Request&) {
        return TestSupport::LocalHttpServer::Response{200, R"({"token":"t"})"};
    });
    // Set before a root exists, because a root starts its login by itself when it is added.
    Engine::Application::SetSetting(MgrServerConnect::ServerAddrSetting, server.baseUrl());
    // A root that goes before its login answers hears nothing of it; the next root does.
    Engine::GameObject* first = Engine::GameObject::Create("Root1");
    first->AddComponent<MgrRootCtrl>();
    Engine::Destroy(first);
    Engine::GameObject::Create("Root2")->AddComponent<MgrRootCtrl>();
    // Each root found nobody logged in and began a login of its own.
    EXPECT_EQ(log.Count("MgrRootCtrl login False"), 2);
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return log.Contains("login result"); }));
    // Gives an answer to the first root's login time to turn up. Only then does the count of one
    // below mean that it is not reported.
    Frames(30);
    EXPECT_EQ(log.Count("login result True"), 1);
    EXPECT_TRUE(MgrServer::getInstance()->HasLogin());
}

TEST_F(MgrRootCtrlTest, GlobalViewsByTag)
{
    EXPECT_EQ(MgrRootCtrl::GetGlobalView("CurrencyCoin"), nullptr);
    Engine::GameObject* first = Engine::GameObject::Create("Coin1");
    Engine::GameObject* second = Engine::GameObject::Create("Coin2");
    MgrRootCtrl::SetGlobalView("CurrencyCoin", first);
    // The tag is taken over by the later view, and the first is no longer found.
    MgrRootCtrl::SetGlobalView("CurrencyCoin", second);
    EXPECT_EQ(MgrRootCtrl::GetGlobalView("CurrencyCoin"), second);
    Engine::Destroy(second);
    // Destroying the view is enough: the tag answers null without being cleared, and the first
    // view does not come back.
    EXPECT_EQ(MgrRootCtrl::GetGlobalView("CurrencyCoin"), nullptr);
}

TEST_F(MgrRootCtrlTest, TestLaunchesKeepTheirSeedsForTheStageSetUp)
{
    Engine::GameObject* obj = Engine::GameObject::Create("MgrMain");
    auto* test = obj->AddComponent<MgrMain>();
    test->TestOpen();
    const uint32_t seed = run.rand->randSeed();
    EXPECT_EQ(run.chapterId, 1);
    EXPECT_EQ(RoomScene::RoomSceneConfigPath, std::optional<std::string>("Stages/S1"));
    // Moves the generator on, as work between launch and stage set-up could. Only then does the
    // check show that initEnd puts the seed back.
    run.rand->NextSeed();
    run.initEnd();
    EXPECT_EQ(run.rand->randSeed(), seed);
    EXPECT_TRUE(WaitForScene("ChapterBattle"));

    MgrChapter::ChapterPauseData pause;
    pause.chapterId = 3;
    pause.missionTemplateAmount = 4;
    pause.missionCompleteAmount = 1;
    pause.randSeed = 50;
    pause.missionRandSeed = 60;
    MgrData::SaveData(pause, MgrChapter::ChapterPauseTag);
    test = Engine::GameObject::Create("MgrMain")->AddComponent<MgrMain>();
    test->TestReopen();
    EXPECT_EQ(RoomScene::RoomSceneConfigPath, std::optional<std::string>("Stages/S2"));
    // Until the stage is set up the generator runs on the mission seed, 60. The callback then
    // switches it to the saved run seed, 50.
    EXPECT_EQ(run.rand->randSeed(), 60u);
    run.initEnd();
    EXPECT_EQ(run.rand->randSeed(), 50u);
}

} // namespace
