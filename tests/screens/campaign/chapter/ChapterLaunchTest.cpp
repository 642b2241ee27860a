/*
 * Drives the chapter page inside the real main scene, from the play button to the launch, with the
 * action point purchase and the squad popup on the way. Each test sets owned heroes, selection and
 * balances first, then enters the scene and presses buttons or calls the handlers behind them.
 * Results are read from the account data, the commits and the log, where a launch leaves an
 * OpenChapter entry. The real balance and the balance shown on screen are checked apart, since the
 * shown one follows later.
 */
#include "account/MgrData.h"
#include "framework/ui/StageFloatStr.h"
#include "screens/campaign/chapter/ChapterHeroSelect.h"
#include "screens/campaign/chapter/ChapterPage.h"
#include "screens/economy/currency/AcPointBuy.h"
#include "support/MainPageTest.h"

using namespace Game;

namespace {

class ChapterLaunchTest : public TestSupport::MainPageTest {
protected:
    void SetUp() override
    {
        MainPageTest::SetUp();
        // Dating the action points to the current time leaves no elapsed time behind them, as the
        // tests compare exact balances.
        root->dataRoot->acPointTime = static_cast<int>(clock->UnixSeconds());
    }
    ChapterPage* Page() const { return Engine::FindObjectOfType<ChapterPage>(); }
    Engine::GameObject* PageObj() const { return Page()->gameObject(); }
    // Returns a copy, while the tests that set a squad assign through GetSelectHeroIds itself to
    // change the stored list.
    std::vector<int32_t> Selection() const { return MgrPlayer::getInstance()->GetSelectHeroIds(); }
};

TEST_F(ChapterLaunchTest, ThePageShowsTheChapterAndALaunchTakesEveryOwnedHero)
{
    Own({1, 3});
    MgrPlayer::getInstance()->GetSelectHeroIds() = {3, 0, 0, 0, 0};
    root->dataRoot->acPoint = 7;
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 1);
    EnterMainScene();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(TextAt(PageObj(), "TxtName"), "Chapter 1");
    EXPECT_EQ(TextAt(PageObj(), "TxtMission"), "Stages 1/2");
    EXPECT_EQ(TextAt(PageObj(), "BtnPlay/TxtCost"), "5");
    // No chapter chosen yet reads as chapter 1, and nothing is saved for it.
    EXPECT_EQ(root->dataRoot->selectChapterId, 1);

    ASSERT_TRUE(Press(PageObj(), "BtnPlay"));
    // The launch rebuilds the squad in the order of the owned heroes. Adding hero 1 behind the
    // chosen hero 3 would have given 3, 1 instead.
    EXPECT_EQ(Selection(), (std::vector<int32_t>{1, 3, 0, 0, 0}));
    // 7 points less the chapter's cost of 5.
    EXPECT_EQ(root->dataRoot->acPoint, 2);
    EXPECT_TRUE(log.Contains("OpenChapter 1"));
    EXPECT_EQ(Popup(ChapterHeroSelect::ViewName), nullptr);
}

TEST_F(ChapterLaunchTest, ShortOfPointsThePurchaseOpensAndDiamondsBuyTheMissingPoints)
{
    Own({1});
    root->dataRoot->acPoint = 2;
    root->dataRoot->diamond = 60;
    EnterMainScene();
    ASSERT_TRUE(Press(PageObj(), "BtnPlay"));
    // Two points do not cover the cost of 5, so nothing is launched or deducted and the purchase
    // popup opens instead.
    EXPECT_FALSE(log.Contains("OpenChapter"));
    EXPECT_EQ(root->dataRoot->acPoint, 2);
    // The squad was settled before the check and stays so.
    EXPECT_EQ(Selection(), (std::vector<int32_t>{1, 0, 0, 0, 0}));
    Engine::GameObject* popup = Popup(AcPointBuy::ViewName);
    ASSERT_NE(popup, nullptr);

    // Paid, granted and committed at the press, once.
    log.Clear();
    ASSERT_TRUE(Press(popup, "Dialog/BtnBuy"));
    EXPECT_EQ(root->dataRoot->diamond, 10);
    // The purchase trades 50 diamonds for 30 points: 60 - 50 = 10 and 2 + 30 = 32.
    EXPECT_EQ(root->dataRoot->acPoint, 32);
    EXPECT_EQ(Commits("AcPointBuy"), (std::vector<Engine::Json>{Engine::Json::parse("[1]")}));
    EXPECT_EQ(Popup(AcPointBuy::ViewName), nullptr);
    // The counter catches up as the icons land.
    EXPECT_EQ(root->GetShowAcPoint(), 2);
    Seconds(1.2);
    EXPECT_EQ(root->GetShowAcPoint(), 32);
    EXPECT_EQ(root->dataRoot->acPoint, 32);
    EXPECT_EQ(root->dataRoot->diamond, 10);

    // Buying does not launch by itself; the player has to press play again, which takes 32 down to
    // 27.
    ASSERT_TRUE(Press(PageObj(), "BtnPlay"));
    EXPECT_EQ(root->dataRoot->acPoint, 27);
    EXPECT_TRUE(log.Contains("OpenChapter 1"));
}

TEST_F(ChapterLaunchTest, PurchasesThatCannotBePaidGrantNothing)
{
    root->dataRoot->acPoint = 0;
    // One diamond short of the price of 50.
    root->dataRoot->diamond = 49;
    EnterMainScene();
    Page()->acPoint->OnClickAcPoint();
    Engine::GameObject* popup = Popup(AcPointBuy::ViewName);
    ASSERT_NE(popup, nullptr);
    auto* buy = popup->GetComponent<AcPointBuy>();
    EXPECT_FALSE(buy->btBuy->interactable);
    // Calling the handler directly goes past the disabled button, so the handler has to check the
    // balance itself. It shows a floating message and leaves the popup open.
    buy->DoBuy();
    EXPECT_EQ(root->dataRoot->diamond, 49);
    EXPECT_EQ(root->dataRoot->acPoint, 0);
    EXPECT_NE(Engine::FindObjectOfType<StageFloatStr>(), nullptr);
    EXPECT_NE(Popup(AcPointBuy::ViewName), nullptr);

    // The day's videos run out: the button goes and a late press does nothing.
    root->dataRoot->acPointAdvTime = static_cast<int>(clock->UnixSeconds());
    // The count holds the videos left, and the time set above dates it to today, so the zero is
    // still valid when the popup opens again.
    root->dataRoot->acPointAdvCount = 0;
    buy->DoClose();
    Page()->acPoint->OnClickAcPoint();
    popup = Popup(AcPointBuy::ViewName);
    // Closing ended the first popup, so the component has to be fetched from the new one.
    buy = popup->GetComponent<AcPointBuy>();
    EXPECT_FALSE(buy->btAdv->interactable);
    buy->DoAdv();
    // Three seconds are enough for a video to finish and grant its points, as the next test shows,
    // so a wrongly started one would be seen here.
    Seconds(3);
    EXPECT_EQ(root->dataRoot->acPoint, 0);
    EXPECT_TRUE(Commits("AcPointBuy").empty());
}

TEST_F(ChapterLaunchTest, AWatchedVideoGrantsItsPointsOnceAndUsesOneOfTheDay)
{
    root->dataRoot->acPoint = 0;
    EnterMainScene();
    const int videos = root->GetAcPointAdvCount();
    Page()->acPoint->OnClickAcPoint();
    Popup(AcPointBuy::ViewName)->GetComponent<AcPointBuy>()->DoAdv();
    // Starting the video grants nothing; the 10 points come when it ends. The commit then carries
    // 0, where a diamond purchase carries 1.
    EXPECT_EQ(root->dataRoot->acPoint, 0);
    Seconds(3);
    EXPECT_EQ(root->dataRoot->acPoint, 10);
    EXPECT_EQ(root->GetAcPointAdvCount(), videos - 1);
    EXPECT_EQ(Commits("AcPointBuy"), (std::vector<Engine::Json>{Engine::Json::parse("[0]")}));
    EXPECT_EQ(Popup(AcPointBuy::ViewName), nullptr);
    Seconds(2);
    EXPECT_EQ(root->GetShowAcPoint(), 10);
}

TEST_F(ChapterLaunchTest, TheSquadPopupEditsTheSelectionInPlaceAndPlaysWithOneHero)
{
    Own({1, 2, 3});
    MgrPlayer::getInstance()->GetSelectHeroIds() = {3, 0, 2, 0, 0};
    EnterMainScene();
    ChapterHeroSelect::DoShow(Page()->heroSelectPrefab.get(), Page()->chapterTmpl(), Page());
    Engine::GameObject* popup = Popup(ChapterHeroSelect::ViewName);
    ASSERT_NE(popup, nullptr);
    auto* select = popup->GetComponent<ChapterHeroSelect>();
    ASSERT_EQ(select->heroListComps().size(), 3u);
    // Hero 1 fills the first empty slot; the others keep their places.
    select->heroListComps()[0]->OnClick();
    EXPECT_EQ(Selection(), (std::vector<int32_t>{3, 1, 2, 0, 0}));
    EXPECT_TRUE(select->heroListComps()[0]->isSelect());
    // A slot's press takes its hero out and leaves the slot empty.
    ASSERT_TRUE(Press(popup, "Dialog/Slot1"));
    EXPECT_EQ(Selection(), (std::vector<int32_t>{0, 1, 2, 0, 0}));
    // Empty slots do nothing.
    ASSERT_TRUE(Press(popup, "Dialog/Slot1"));
    EXPECT_EQ(Selection(), (std::vector<int32_t>{0, 1, 2, 0, 0}));
    EXPECT_FALSE(popup->transform()->Find("Dialog/BtnOk")->gameObject()->activeSelf());

    root->dataRoot->acPoint = 9;
    ASSERT_TRUE(Press(popup, "Dialog/BtnPlay"));
    EXPECT_TRUE(log.Contains("OpenChapter 1"));
    // Two heroes and three empty slots are enough to play, and the launch costs the usual 5
    // points: 9 - 5 = 4.
    EXPECT_EQ(root->dataRoot->acPoint, 4);
}

TEST_F(ChapterLaunchTest, TheSquadPopupPlaysNothingWithoutAHeroAndLaysOutOneColumnAtLeast)
{
    Own({1, 2});
    MgrPlayer::getInstance()->GetSelectHeroIds() = {0, 0, 0, 0, 0};
    EnterMainScene();
    ChapterHeroSelect::DoShow(Page()->heroSelectPrefab.get(), Page()->chapterTmpl(), Page());
    auto* select = Popup(ChapterHeroSelect::ViewName)->GetComponent<ChapterHeroSelect>();
    // With five empty slots the handler refuses to launch.
    select->DoPlay();
    EXPECT_FALSE(log.Contains("OpenChapter"));

    // A list narrower than a tile still lays the heroes out, one under the other.
    auto* list = dynamic_cast<Engine::RectTransform*>(select->heroList->transform());
    list->SetSizeDelta({50.0f, 800.0f});
    // The press makes the popup lay out its tiles again, now with the new width of 50.
    select->heroListComps()[0]->OnClick();
    const auto* second = dynamic_cast<Engine::RectTransform*>(select->heroListComps()[1]->transform());
    EXPECT_FLOAT_EQ(second->anchoredPosition().x, 0.0f);
    // Positions below the top are negative, so the second tile sits one tile height down and the
    // content is two tiles high.
    EXPECT_FLOAT_EQ(second->anchoredPosition().y, -select->heroCompSize.y);
    EXPECT_FLOAT_EQ(select->heroList->content->sizeDelta().y, 2.0f * select->heroCompSize.y);
}

} // namespace
