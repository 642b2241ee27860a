/*
 * Plays the hero trial end to end: from a hero's view into SoloScene, a few seconds of battle,
 * then out through the quit button to MainScene. The tests take their baselines (save bytes, seed,
 * event and log counts) before the try button is pressed and compare them afterwards, so anything
 * the trial writes shows as a difference. Views are looked up again after the return instead of
 * reusing pointers from before the scene change. One test needs no scene at all and checks the
 * enemy health bonus by its arithmetic.
 */
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "battle/solo/RoomSoloScene.h"
#include "battle/solo/RoomSoloStage.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/sdk/LocalAnalyticsSdk.h"
#include "framework/widget/PageView.h"
#include "screens/campaign/hero/HeroList.h"
#include "screens/campaign/hero/HeroMain.h"
#include "screens/campaign/hero/HeroTmplView.h"
#include "screens/main/MainPageCtrl.h"
#include "support/HeroScreenTest.h"

#include <fstream>
#include <sstream>
#include <string_view>

using namespace Game;

namespace {

class SoloTrialTest : public TestSupport::HeroScreenTest {
protected:
    // Reads the whole file in binary, so a comparison covers every byte. A file that cannot be
    // opened gives an empty string, which makes a deleted save differ from a non-empty baseline.
    std::string Bytes(const std::string& name) const
    {
        std::ifstream in(saveDir() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Checks the active scene before stepping each frame, up to the limit, and returns false if
    // the name never matches. The two frames after a match let the new scene run before the caller
    // presses anything in it.
    bool WaitScene(const std::string& name, int frames = 600)
    {
        for (int i = 0; i < frames; ++i) {
            if (Engine::SceneManager::GetActiveScene().name() == name) {
                Frames(2);
                return true;
            }
            Frames(1);
        }
        return false;
    }
    // The chapter's stage and room events that reached the analytics service.
    static int ChapterEvents()
    {
        int found = 0;
        std::ifstream in(QV::LocalAnalyticsSdk::LogFile());
        for (std::string line; std::getline(in, line);) {
            const std::string name = Engine::ParseJson(line).value("event", "");
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test. The conditional applies to the whole "or", adding one per matching line.
            found += name.rfind("ChapterStage_", 0) == 0 || name.rfind("ChapterRoom_", 0) == 0 ? 1 : 0;
        }
        return found;
    }
    static std::vector<int> ChapterLogCounts()
    {
        std::vector<int> counts;
        for (std::string_view key : {MgrLog::ChapterStage_Start, MgrLog::ChapterStage_Complete, MgrLog::ChapterRoom_Hurt}) {
            counts.push_back(MgrLog::getInstance()->GetLogCount(std::string(key)));
        }
        return counts;
    }
    // Tries from the view, plays a few seconds and quits back to the main scene.
    bool TryAndQuit(Engine::GameObject* view, const std::string& tryButton)
    {
        // The press comes first and the wait runs only if it succeeded, so a missing button fails
        // at once instead of waiting out all the frames.
        if (!Press(view, tryButton) || !WaitScene("SoloScene")) {
            return false;
        }
        Seconds(8);
        if (!Press(Find("Canvas/SoloTop"), "BtnQuit") || !WaitScene("MainScene")) {
            return false;
        }
        Frames(3);
        return true;
    }
    static MainPageCtrl* Tabs() { return Engine::FindObjectOfType<MainPageCtrl>(); }
    static constexpr int kHeroPage = 1;
};

TEST_F(SoloTrialTest, TheStepThatAppliesIsTheHighestReachedOnePlusAShareOfTheAttack)
{
    using Step = RoomSoloScene::RoomEnhanceConfig;
    // Each step is a threshold and a flat bonus. Attack 999 is under the first threshold and gets
    // 0, without even its share of 99; 1500 gets 50 plus a tenth of itself, 200 in all.
    const std::vector<Step> steps{{1000, 50}, {2000, 120}, {2000, 999}};
    EXPECT_EQ(RoomSoloScene::HpEnhanceFor(steps, 0.1f, 999), 0);
    EXPECT_EQ(RoomSoloScene::HpEnhanceFor(steps, 0.1f, 1500), 50 + 150);
    // Of equal thresholds the first one counts.
    EXPECT_EQ(RoomSoloScene::HpEnhanceFor(steps, 0.1f, 2500), 120 + 250);
    // The share here is about 2.5e33, far beyond a 32-bit integer, so the result must stop at the
    // maximum.
    EXPECT_EQ(RoomSoloScene::HpEnhanceFor(steps, 1e30f, 2500), INT32_MAX);
}

TEST_F(SoloTrialTest, ATrialLeavesTheSavedRunAsItWasAndBringsTheHeroDetailBack)
{
    for (const char* file : {"chapterPause", "chapterPauseSeedSelled", "chapterPauseTiny"}) {
        std::filesystem::copy_file(TestSupport::FixturesPath() / "saves" / "InterruptedRun" / file, saveDir() / file);
    }
    // Read before the main scene opens, so a write made while entering it would count as a change
    // too.
    const std::string pause = Bytes("chapterPause");
    const std::string tiny = Bytes("chapterPauseTiny");
    Own({1});
    EnterMainScene();
    // Missing chapter data is recorded as -1, so the final comparison also catches data that
    // appears during the trial.
    const int progress = MgrChapter::getInstance()->GetChapterData(1) != nullptr
        ? MgrChapter::getInstance()->GetChapterData(1)->missionCompleteAmount
        : -1;
    HeroMain* main = OpenHeroMain(1);
    main->DoShowPageStar();
    const uint32_t seed = GameLogicGlobal::getInstance()->missionRandSeed;
    const int events = ChapterEvents();
    const std::vector<int> counts = ChapterLogCounts();
    ASSERT_TRUE(Press(Secondary(HeroMain::ViewName), "PageStar/BtnTry"));
    ASSERT_TRUE(WaitScene("SoloScene"));
    EXPECT_TRUE(log.Contains("RoomSoloScene try hero 1"));
    // The hero id is back to 0 once the scene runs, so the log line above is what shows which hero
    // was tried.
    EXPECT_EQ(RoomSoloScene::soloHeroId, 0);
    EXPECT_NE(GameLogicGlobal::getInstance()->missionRandSeed, seed);
    // Hero 1's attack (40) reaches the first step: 50 + floor(0.5 * 40).
    EXPECT_EQ(GameGlobalParam::getInstance()->monsterHpEnhance, 70);
    Seconds(8);
    EXPECT_TRUE(log.Contains("Room 1 active"));
    EXPECT_EQ(Bytes("chapterPause"), pause);
    EXPECT_EQ(Bytes("chapterPauseTiny"), tiny);
    // Not a stage of the chapter for the analytics either.
    EXPECT_EQ(ChapterEvents(), events);
    EXPECT_EQ(ChapterLogCounts(), counts);

    ASSERT_TRUE(Press(Find("Canvas/SoloTop"), "BtnQuit"));
    ASSERT_TRUE(WaitScene("MainScene"));
    Frames(3);
    Engine::GameObject* back = Secondary(HeroMain::ViewName);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->activeInHierarchy());
    EXPECT_EQ(back->GetComponent<HeroMain>()->heroId(), 1);
    EXPECT_EQ(TextAt(back, "TxtName"), "Ranger");
    // Compared a second time because quitting and reopening the main scene could also write the
    // save.
    EXPECT_EQ(Bytes("chapterPause"), pause);
    EXPECT_EQ(Bytes("chapterPauseTiny"), tiny);
    const int after = MgrChapter::getInstance()->GetChapterData(1) != nullptr
        ? MgrChapter::getInstance()->GetChapterData(1)->missionCompleteAmount
        : -1;
    EXPECT_EQ(after, progress);
}

TEST_F(SoloTrialTest, TheDetailComesBackOnTheHeroTriedOnItsPageAndBackGoesToTheHeroTab)
{
    Own({1, 2});
    EnterMainScene();
    // The hero tab is chosen first, so that closing the detail later has a page other than the
    // default to come back to.
    ASSERT_TRUE(Press(Find("Canvas/ViewRoot/MainRoot/MainView/TabBar"), "TabHero"));
    Seconds(1);
    ASSERT_EQ(Tabs()->pageIndex, kHeroPage);
    HeroMain* main = OpenHeroMain(1);
    ASSERT_NE(main, nullptr);
    main->DoShowPageStar();
    Engine::GameObject* view = Secondary(HeroMain::ViewName);
    // With two heroes owned, a step either way from hero 1 lands on hero 2; the left button is
    // tried only if the right one takes no press.
    ASSERT_TRUE(Press(view, "BtnRight") || Press(view, "BtnLeft"));
    ASSERT_EQ(main->heroId(), 2);
    ASSERT_TRUE(main->pageStar->gameObject()->activeSelf());

    ASSERT_TRUE(TryAndQuit(view, "PageStar/BtnTry"));
    EXPECT_TRUE(log.Contains("RoomSoloScene try hero 2"));
    Engine::GameObject* back = Secondary(HeroMain::ViewName);
    ASSERT_NE(back, nullptr);
    HeroMain* again = back->GetComponent<HeroMain>();
    EXPECT_EQ(again->heroId(), 2);
    EXPECT_TRUE(again->pageStar->gameObject()->activeSelf());
    EXPECT_FALSE(again->pageEquip->gameObject()->activeSelf());

    ASSERT_TRUE(Press(back, "BtnReturn"));
    Seconds(1);
    EXPECT_EQ(Secondary(HeroMain::ViewName), nullptr);
    EXPECT_EQ(Tabs()->pageIndex, kHeroPage);
    EXPECT_EQ(Tabs()->pageView->currentPageIndex, kHeroPage);
    EXPECT_TRUE(Find("Canvas/ViewRoot/MainRoot/MainView")->activeInHierarchy());
}

TEST_F(SoloTrialTest, TheTemplateViewComesBackOnTheLockedHeroTried)
{
    Own({1});
    EnterMainScene();
    ASSERT_TRUE(Press(Find("Canvas/ViewRoot/MainRoot/MainView/TabBar"), "TabHero"));
    Seconds(1);
    const std::vector<int> locked = HeroList::LockedOrder();
    // Two locked heroes are needed because the view opens on the first and BtnRight must move to
    // the second, which tells the hero tried from the hero first shown.
    ASSERT_GE(locked.size(), 2u);
    ViewStack::getInstance()->PushSecondaryView(HeroTmplView::ViewName,
        Engine::Resources::LoadTemplate("MainScene/Hero/HeroTmplView"), [first = locked[0]](Engine::GameObject* v) {
            v->GetComponent<HeroTmplView>()->ShowHero(first);
        });
    Frames(2);
    Engine::GameObject* view = Secondary(HeroTmplView::ViewName);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Press(view, "BtnRight"));

    ASSERT_TRUE(TryAndQuit(view, "BtnTry"));
    EXPECT_TRUE(log.Contains("RoomSoloScene try hero " + std::to_string(locked[1])));
    Engine::GameObject* back = Secondary(HeroTmplView::ViewName);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<HeroTmplView>()->heroId(), locked[1]);
    ASSERT_TRUE(Press(back, "BtnReturn"));
    Frames(3);
    EXPECT_EQ(Tabs()->pageIndex, kHeroPage);
}

} // namespace
