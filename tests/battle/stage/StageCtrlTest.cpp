/*
 * Runs a stage without enemies to its outcome and checks which result view appears and what the
 * run leaves in the account. SetUp writes the shared singletons and builds the squad; each test
 * then changes what it needs, calls MakeCheck and lets time pass until the stage control notices
 * the outcome. The heroes' health, a mission parameter or the chapter id steers that outcome, and
 * has to be set before the frames that should notice it.
 */
#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "battle/logic/LogicMgrClient.h"
#include "battle/mission/MissionManager.h"
#include "battle/result/StageLose.h"
#include "battle/result/StageRevive.h"
#include "battle/result/StageWin.h"
#include "battle/stage/StageCtrl.h"
#include "battle/ui/StagePause.h"
#include "battle/ui/StageTop.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageAlert.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

// The demo squad of three in a battle scene with the demo's result views.
class StageCtrlTest : public TestSupport::EngineTest {
protected:
    // Values that feed the settlement are fixed here. With two stages and a best of 1, a win
    // completes 2 and sets a new best, while a loss in the second stage completes 1 and does not.
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        run.chapterId = 1;
        run.missionCount = 2;
        run.bestMissionComplete = 1;
        run.roomCount = 1;
        run.reviveCount = 0;
        run.lootDrops = {ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, 40, 0, 0)};
        // Start from a result that neither a win nor a loss writes, so a test can tell that
        // nothing has been decided yet.
        MgrChapter::ChapterResultValue = MgrChapter::ChapterResult_Abort;
        MgrRoot& root = *MgrRoot::getInstance();
        root.dataRoot->level = 1;
        root.dataRoot->exp = 0;
        root.dataRoot->levelRewarded = 0;
        // The shown level and experience begin equal to the real ones, so the win's level bar has
        // just the run's own experience to catch up on.
        root.showLevel = 1;
        root.showExp = 0;
        squad = TestSupport::MakeBattleSquad(3, 100);
        Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
        Frames(1);
    }

    // Without an argument there is no extra condition, so a cleared stage wins. The win operation
    // sets mission parameter 7 to 1, which tests read back to see that it ran.
    StageCtrl* MakeCheck(std::optional<std::vector<TriggerCondition>> winCondition = std::nullopt)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("Canvas");
        // Kept inactive until the fields are filled, because activation starts the components and
        // they would otherwise start without prefabs or conditions.
        obj->SetActive(false);
        obj->AddComponent<Engine::Canvas>();
        StageCtrl* check = obj->AddComponent<StageCtrl>();
        check->winPrefab = Engine::Resources::LoadTemplate("Stage/StageWin");
        check->losePrefab = Engine::Resources::LoadTemplate("Stage/StageLose");
        check->revivePrefab = Engine::Resources::LoadTemplate("Stage/StageRevive");
        check->winCondition = std::move(winCondition);
        TriggerOperation op;
        op.operationType = TriggerOperation::Type_MissionParam;
        op.param = 7;
        op.value = 1;
        check->winOperation = std::vector<TriggerOperation>{op};
        obj->SetActive(true);
        return check;
    }

    void KillSquad()
    {
        // Loop over a copy: the dying heroes leave activePlayers, as the check below expects, and
        // walking that list itself would invalidate the loop.
        const auto heroes = squad->activePlayers;
        for (const auto& hero : heroes) {
            PlayerController::OnPlayerDamage(hero.get(), 100000.0f, 100000, 0);
        }
        ASSERT_TRUE(squad->activePlayers.empty());
    }

    static TriggerCondition Param(int key, int value)
    {
        TriggerCondition c;
        c.conditionType = TriggerCondition::Type_MissionParam;
        c.param = key;
        c.value = value;
        return c;
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

TEST_F(StageCtrlTest, AWinClosesTheRunInOrderAndTheViewClosesOnlyAfterTheLevelBar)
{
    // A stored snapshot must exist beforehand, or its absence after the win would prove nothing.
    MgrData::SaveData(MgrChapter::ChapterPauseData{}, MgrChapter::ChapterPauseTag);
    MgrRoot& root = *MgrRoot::getInstance();
    const int coin = root.dataRoot->coin;
    StageCtrl* check = MakeCheck();
    Frames(3);
    ASSERT_NE(check->showView(), nullptr);
    StageWin* win = check->showView()->GetComponent<StageWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(MgrChapter::ChapterResultValue, MgrChapter::ChapterResult_Win);
    EXPECT_TRUE(squad->IsGameLocked());
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(7), 1);
    // Loot applied, snapshot gone, the end committed, 5 x 2 + 50 experience, stages recorded.
    // Raised by the chapter's coin bonuses.
    EXPECT_GE(root.dataRoot->coin, coin + 40);
    EXPECT_FALSE(MgrData::IsDataExist(MgrChapter::ChapterPauseTag));
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Complete 1"));
    EXPECT_EQ(root.dataRoot->exp, 60);
    EXPECT_EQ(MgrChapter::getInstance()->GetChapterData(1)->missionCompleteAmount, 2);
    EXPECT_TRUE(win->ndNewBest->gameObject()->activeSelf());

    // The close waits for the appear event, which follows the level bar's scroll.
    win->DoClose();
    EXPECT_FALSE(win->isCanClose());
    // At 1.2 s the view is caught in mid-scroll; the 14 s further down outlast the scroll.
    Seconds(1.2);
    EXPECT_TRUE(win->levelShower->isScrolling());
    EXPECT_FALSE(win->isCanClose());
    Seconds(14.0);
    EXPECT_FALSE(win->levelShower->isScrolling());
    EXPECT_TRUE(win->isCanClose());
    EXPECT_EQ(root.showLevel, root.dataRoot->level);
    EXPECT_EQ(root.showExp, root.dataRoot->exp);
}

TEST_F(StageCtrlTest, UnderTheWinViewThePauseAndItsHomeAreRefused)
{
    MgrRoot& root = *MgrRoot::getInstance();
    StageCtrl* check = MakeCheck();
    Frames(3);
    ASSERT_NE(check->showView(), nullptr);
    Engine::GameObject* ui = Engine::GameObject::Create("UI");
    ui->AddComponent<Engine::RectTransform>();
    ui->AddComponent<Engine::Canvas>();
    ui->AddComponent<MainCanvas>();
    Engine::GameObject* topObj = Engine::GameObject::Create("Top");
    topObj->transform()->SetParent(ui->transform(), false);
    StageTop* top = topObj->AddComponent<StageTop>();
    top->pauseViewPrefab = Engine::Resources::LoadTemplate("Battle/UI/StagePause");
    top->DoPause();
    EXPECT_EQ(Engine::FindObjectOfType<StagePause>(), nullptr);
    // A pause view already open (pressed in the win's frame): its home asks nothing.
    StagePause* pause = Engine::Instantiate(top->pauseViewPrefab.get(), ui->transform(), false)->GetComponent<StagePause>();
    ASSERT_NE(pause, nullptr);
    pause->DoHome();
    Frames(2);
    EXPECT_EQ(Engine::FindObjectOfType<StageAlert>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<StageLose>(), nullptr);
    // One commit and 60 experience come from the win alone; a home that went through would show
    // here as a second settlement.
    EXPECT_EQ(log.Count("CommitAction Chapter_Complete 1"), 1);
    EXPECT_EQ(root.dataRoot->exp, 60);
}

TEST_F(StageCtrlTest, AFallenSquadIsOfferedTheReviveOnceThenLoses)
{
    MgrRoot& root = *MgrRoot::getInstance();
    // Win conditions hold and no enemy is left: the heroes are looked at first.
    StageCtrl* check = MakeCheck();
    // The heroes fall before the next frame, so the control meets an empty squad and a cleared
    // stage together and has to choose between them.
    KillSquad();
    Frames(3);
    ASSERT_NE(check->showView(), nullptr);
    StageRevive* revive = check->showView()->GetComponent<StageRevive>();
    ASSERT_NE(revive, nullptr);
    // An offered revive decides nothing yet: the result is still the one from SetUp.
    EXPECT_EQ(MgrChapter::ChapterResultValue, MgrChapter::ChapterResult_Abort);

    // Closing the offer uses it up and lifts the lock. The squad is still empty, so the next check
    // finds the offer spent and goes to the lose view.
    revive->DoClose();
    EXPECT_EQ(run.reviveCount, 1);
    EXPECT_FALSE(squad->IsGameLocked());
    Seconds(0.6);
    ASSERT_NE(check->showView(), nullptr);
    StageLose* lose = check->showView()->GetComponent<StageLose>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(MgrChapter::ChapterResultValue, MgrChapter::ChapterResult_Lose);
    Frames(1);
    // The stage the squad fell in does not count: 5 x 1 + 50; a loss in stage 2 after a best of
    // 1 is no new best.
    EXPECT_EQ(root.dataRoot->exp, 55);
    EXPECT_FALSE(lose->ndNewBest->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Complete 1"));
    // A loss leaves the chapter's record at 0, where the win test finds 2.
    EXPECT_EQ(MgrChapter::getInstance()->GetChapterData(1)->missionCompleteAmount, 0);
}

TEST_F(StageCtrlTest, UnmetWinConditionsKeepTheStageRunning)
{
    StageCtrl* check = MakeCheck(std::vector<TriggerCondition>{Param(3, 1)});
    // Longer than the 0.6 s in which the met condition is noticed below, so no view here means
    // refused, not merely late.
    Seconds(1.5);
    EXPECT_EQ(check->showView(), nullptr);
    Mission::MissionManager::getInstance()->SetMissionParam(3, 1);
    Seconds(0.6);
    ASSERT_NE(check->showView(), nullptr);
    EXPECT_NE(check->showView()->GetComponent<StageWin>(), nullptr);
}

TEST_F(StageCtrlTest, TheTutorialChapterEndsAtOnceWithoutViewOrExperience)
{
    run.chapterId = MgrChapter::GuideChapterId;
    MgrRoot& root = *MgrRoot::getInstance();
    StageCtrl* check = MakeCheck();
    Seconds(1.0);
    EXPECT_EQ(check->showView(), nullptr);
    // Unlike a normal win, this ending takes no lock; the result, the commit and the win operation
    // still happen.
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_EQ(MgrChapter::ChapterResultValue, MgrChapter::ChapterResult_Win);
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Complete 10000"));
    EXPECT_EQ(root.dataRoot->exp, 0);
    EXPECT_EQ(root.dataRoot->level, 1);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(7), 1);
}

} // namespace
