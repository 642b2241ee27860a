/*
 * Checks what a chapter page does when it starts and when it is asked to launch. At its first
 * frame it offers to continue an interrupted run if a snapshot is saved; without one it introduces
 * a newly opened chapter. The tests build the page on a bare canvas, and state is shared through
 * the run, room and mission singletons and the saved pause records. Making a second page plays the
 * part of coming back to the main screen.
 */
#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrChapter.h"
#include "screens/campaign/chapter/ChapterNewGuide.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageAlert.h"
#include "screens/campaign/chapter/ChapterPage.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

class ChapterPageTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "chapter");
        // The continue offer opens as the shared alert under the canvas.
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<MainCanvas>();
    }

    static std::vector<StageAlert*> Alerts() { return Engine::FindObjectsOfType<StageAlert>(); }

    // A run of chapter 3 interrupted in room 2 of stage 2, with loot and spent loot diamonds.
    void InterruptARun()
    {
        run.chapterId = 3;
        run.missionCount = 2;
        run.roomCount = 2;
        run.gameTimeCount = 120;
        run.gameTimeTick = 5;
        run.lootDrops = {ExtraDropInstance::Create(2, 40, 0, 0)};
        run.diamondUsed = 15;
        auto room = std::make_shared<RoomParam>();
        room->roomSeqId = 1;
        room->SetParam(1, 4, 4);
        // Making room 2 active afterwards moves this room to the inactive ones, so the snapshot
        // covers both kinds.
        global.ReplaceActiveRoomParams(room);
        auto current = std::make_shared<RoomParam>();
        current->roomSeqId = 2;
        global.ReplaceActiveRoomParams(current);
        Mission::MissionManager::getInstance()->SetMissionParam(2, 2);
        // The snapshot is taken from the singletons as they stand, so the run, its rooms and its
        // mission must be set before this.
        MgrChapter::SaveChapterPauseData();
        MgrChapter::SaveChapterPauseSeedSelledData();
    }

    ChapterPage* MakePage()
    {
        Engine::GameObject* obj = Engine::GameObject::Create("ChapterPage");
        auto* page = obj->AddComponent<ChapterPage>();
        // Without a snapshot the page creates its introduction popup from this prefab; the last
        // test finds it under the canvas as ChapterNewGuide.
        page->chapterNewGuidePrefab = Engine::Resources::LoadTemplate("MainScene/MainView");
        return page;
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    GameGlobalParam& global = *GameGlobalParam::getInstance();
};

TEST_F(ChapterPageTest, ADeclinedResumeEndsTheRunAsAbortedAndLeavesNothingBehind)
{
    InterruptARun();
    MakePage();
    // The page acts when it starts, which happens in the first frame after it is created, so no
    // alert exists before this.
    Frames(1);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_FALSE(Alerts().front()->isHideCancel());

    // Set to a win beforehand, so that the abort checked below can only have been written by the
    // decline.
    MgrChapter::ChapterResultValue = MgrChapter::ChapterResult_Win;
    // A copy, not a reference: the balances must be compared with those before the decline. The 40
    // looted are not paid out.
    const DataRoot before = *MgrRoot::getInstance()->dataRoot;
    // A tap outside the alert declines, as its cancel button does.
    Alerts().front()->DoClose(false);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->diamond, before.diamond);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->coin, before.coin);

    EXPECT_EQ(MgrChapter::ChapterResultValue, MgrChapter::ChapterResult_Abort);
    for (const char* tag : {MgrChapter::ChapterPauseTag, MgrChapter::ChapterPauseTinyTag, MgrChapter::ChapterPauseSeedSelledTag}) {
        EXPECT_FALSE(MgrData::IsDataExist(tag)) << tag;
    }
    // The reported play time is the run's own, up to its last room.
    EXPECT_EQ(run.gameTimeCount, 120);
    EXPECT_EQ(run.chapterId, 3);
    EXPECT_TRUE(run.lootDrops.empty());
    EXPECT_EQ(run.diamondUsed, 0);
    // A new drop lands in an empty list and is its only entry, so nothing of the old loot comes
    // back with it.
    ExtraDropMgr::DoGameDrop(2, 1, 0, 0);
    EXPECT_EQ(run.lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(2, 1, 0, 0)}));
    EXPECT_TRUE(Mission::MissionManager::getInstance()->missionParamMap().empty());
    EXPECT_EQ(global.roomParams, nullptr);
    // Room 1 was inactive and room 2 active; both have to go, or a later run could meet rooms of
    // this one.
    EXPECT_EQ(global.GetDeactiveRoomParams(1), nullptr);

    // The next page start offers nothing.
    log.Clear();
    MakePage();
    Frames(1);
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(ChapterPageTest, ContinuingResumesTheRunInItsChapter)
{
    InterruptARun();
    run.lootDrops.clear();
    // Changing the loot and the chapter after the snapshot makes sure that the values checked
    // below come from the saved data, not from memory.
    run.chapterId = 1;
    MakePage();
    Frames(1);
    ASSERT_EQ(Alerts().size(), 1u);
    Alerts().front()->DoOk();
    EXPECT_TRUE(log.Contains("ReOpenChapter 3"));
    EXPECT_EQ(run.chapterId, 3);
    EXPECT_EQ(run.missionCount, 2);
    EXPECT_EQ(run.lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(2, 40, 0, 0)}));
    // The resume is logged once as a reopening of the run.
    EXPECT_EQ(run.GetLogCount(GameLogicGlobal::Tp_Reopen), 1);
    // The snapshot stays until the run ends or the resumed room writes it again.
    EXPECT_TRUE(MgrData::IsDataExist(MgrChapter::ChapterPauseTag));
}

TEST_F(ChapterPageTest, ALaunchPaysItsActionPointsOrPaysNothing)
{
    MgrRoot& root = *MgrRoot::getInstance();
    root.dataRoot->acPoint = 6;
    // Dated to now, so that no elapsed time adds to the 6 points.
    root.dataRoot->acPointTime = static_cast<int>(clock->UnixSeconds());
    ChapterPage* page = MakePage();
    const MgrChapter::ChapterTemplate& first = *MgrChapter::getInstance()->GetChapterTemplate(1);
    page->DoOpenChapter(first);
    // 6 - 5 = 1, which is too little for another launch.
    EXPECT_EQ(root.dataRoot->acPoint, 1);
    EXPECT_TRUE(log.Contains("OpenChapter 1"));
    log.Clear();
    // A fresh page: this one refuses any second launch.
    MakePage()->DoOpenChapter(first);
    EXPECT_EQ(root.dataRoot->acPoint, 1);
    EXPECT_FALSE(log.Contains("OpenChapter"));
}

TEST_F(ChapterPageTest, APlayPressedTwiceLaunchesOnceAndAChapterThatCannotOpenPaysNothing)
{
    MgrRoot& root = *MgrRoot::getInstance();
    root.dataRoot->acPoint = 20;
    root.dataRoot->acPointTime = static_cast<int>(clock->UnixSeconds());
    const MgrChapter::ChapterTemplate& first = *MgrChapter::getInstance()->GetChapterTemplate(1);
    // The broken chapters are local copies, so the shared template stays usable for the good
    // launch further down.
    MgrChapter::ChapterTemplate noScene = first;
    noScene.sceneName = "NoSuchScene";
    MgrChapter::ChapterTemplate noStages = first;
    noStages.stages.clear();
    for (const MgrChapter::ChapterTemplate* broken : {&noScene, &noStages}) {
        MakePage()->DoOpenChapter(*broken);
        // Scene and stages are checked before the cost is taken, so a launch that fails leaves all
        // 20 points.
        EXPECT_EQ(root.dataRoot->acPoint, 20);
    }
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "ChapterTemplate 1 scene NoSuchScene not exist"));
    EXPECT_FALSE(log.Contains("OpenChapter"));

    ChapterPage* page = MakePage();
    page->DoOpenChapter(first);
    // The second press comes before a frame has run, while the first launch is still under way.
    // The page itself refuses it, so only 5 points are paid.
    page->DoOpenChapter(first);
    EXPECT_EQ(root.dataRoot->acPoint, 15);
    EXPECT_EQ(log.Count("OpenChapter 1"), 1);
    // These frames let the requested scene load run, which is when a second request would show up
    // in the log.
    Frames(10);
    EXPECT_FALSE(log.Contains("Duplicated load scene!"));
}

TEST_F(ChapterPageTest, WithoutASnapshotEachOpenedChapterIsIntroducedOnce)
{
    MgrChapter& chapters = *MgrChapter::getInstance();
    chapters.SetChapterMissionComplete(1, 3);
    chapters.SetChapterMissionComplete(2, 2);
    MakePage();
    Frames(1);
    // Completing chapters 1 and 2 opens chapters 2 and 3. They are introduced one per page start,
    // the lowest first.
    EXPECT_EQ(ChapterNewGuide::guideChapterId(), 2);
    Engine::GameObject* popupObj = Engine::GameObject::Find("Canvas/ChapterNewGuide");
    ASSERT_NE(popupObj, nullptr);
    // The test adds the popup's component itself, as it needs one to close. Closing records
    // chapter 2 as introduced, so the next page goes on to chapter 3.
    popupObj->AddComponent<ChapterNewGuide>()->DoClose();
    EXPECT_EQ(ChapterNewGuide::guideChapterId(), 0);
    EXPECT_TRUE(chapters.IsChapterNewGuide(2));

    MakePage();
    Frames(1);
    EXPECT_EQ(ChapterNewGuide::guideChapterId(), 3);
}

} // namespace
