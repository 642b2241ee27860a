/*
 * Checks the milestone ladder of chapter rewards through its screen, from the entry on the main
 * page to the reward popup. Completed stages decide which milestones are reached, and they are
 * taken strictly in order, either plainly or with a video that multiplies the rewards. Rewards go
 * to the account at once, while the displayed balances wait until the popup is closed and its
 * icons have landed. The tests use that gap to check both sides.
 */
#include "account/MgrPlayer.h"
#include "progression/chapter/MgrChapterReward.h"
#include "screens/campaign/chapter/ChapterReward.h"
#include "screens/campaign/chapter/ChapterRewardEnter.h"
#include "screens/economy/reward/DropRewardComp.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "support/MainPageTest.h"

using namespace Game;

namespace {

// The demo ladder: 1) chapter 1 stage 1: 100 coin, 10 diamonds, 5 souls of hero 2, video x2;
// 2) chapter 1 stage 3: 300 coin, 5 points, 20 aether, video x3; 3) chapter 2 stage 2;
// 4) chapter 2 stage 4.
class ChapterRewardTest : public TestSupport::MainPageTest {
protected:
    ChapterReward* Open()
    {
        Engine::FindObjectOfType<ChapterRewardEnter>()->DoOpenChapterReward();
        Engine::GameObject* screen = Secondary(ChapterReward::ViewName);
        // Null when the entry did not open the screen, so a caller can assert on it.
        return screen != nullptr ? screen->GetComponent<ChapterReward>() : nullptr;
    }
    // Asks for the state in the hierarchy, so a widget under a hidden parent counts as hidden too.
    static bool Shown(Engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
    // Milestones taken; the ladder's end reads as all four.
    int Taken() const
    {
        const int current = MgrChapterReward::getInstance()->GetCurrentRewardTmplId();
        // Milestones are numbered from 1, so a current one of 3 means that 2 are taken. An id of 0
        // means that none is left.
        return current == 0 ? 4 : current - 1;
    }
    static size_t PopupRewards()
    {
        Engine::GameObject* popup = Popup(DropRewardResult::ViewName);
        std::vector<DropRewardComp*> widgets;
        // Without a popup the count is 0.
        if (popup != nullptr) {
            popup->GetComponentsInChildren(widgets);
        }
        return widgets.size();
    }
};

TEST_F(ChapterRewardTest, AMilestoneNotReachedIsRefused)
{
    EnterMainScene();
    ChapterReward* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->btTake.get()));
    EXPECT_TRUE(Shown(screen->txtTmplCondition.get()));
    // A press that still arrives grants nothing.
    screen->DoTake();
    screen->DoAdv();
    Seconds(3);
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(root->dataRoot->coin, 0);
    EXPECT_TRUE(Commits("Chapter_Reward").empty());
}

TEST_F(ChapterRewardTest, ReachedMilestonesAreTakenOnceInOrderAndShownInThePopup)
{
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 3);
    EnterMainScene();
    Engine::GameObject* enter = Engine::FindObjectOfType<ChapterRewardEnter>()->gameObject();
    // Stage 3 of chapter 1 also covers stage 1, so the first two milestones are reached and ready
    // to take.
    EXPECT_EQ(TextAt(enter, "Badge/TxtAmt"), "2");
    ChapterReward* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->btTake.get()));
    // Node 0 shows the milestone taken last: none yet.
    EXPECT_FALSE(Shown(screen->tmplNodes[0].node.get()));
    EXPECT_TRUE(Shown(screen->tmplNodes[1].node.get()));

    screen->DoTake();
    EXPECT_EQ(Taken(), 1);
    EXPECT_EQ(root->dataRoot->coin, 100);
    EXPECT_EQ(root->dataRoot->diamond, 10);
    EXPECT_EQ(MgrPlayer::getInstance()->GetHeroSoul(2), 5);
    EXPECT_EQ(Commits("Chapter_Reward").size(), 1u);
    // One widget for each reward of milestone 1: coins, diamonds and souls.
    EXPECT_EQ(PopupRewards(), 3u);
    // Held back until the popup's flies land.
    EXPECT_EQ(root->GetShowCoin(), 0);
    // The screen moved on to milestone 2.
    ASSERT_NE(screen->rewardTmpl(), nullptr);
    EXPECT_EQ(screen->rewardTmpl()->id, 2);
    EXPECT_EQ(screen->status(), ChapterReward::Sta_Normal);

    // Closing the popup sends the icons off, and the shown balances catch up once they land.
    Press(Popup(DropRewardResult::ViewName), "Bg/BtnClose");
    Seconds(1.5);
    EXPECT_EQ(root->GetShowCoin(), 100);
    EXPECT_EQ(root->GetShowDiamond(), 10);
}

TEST_F(ChapterRewardTest, TheVideoMultipliesTheRewardsAndALateCompletionGrantsNothing)
{
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 3);
    // Taking through the manager only moves the ladder on and pays nothing. The coins below are
    // therefore 900 and not 1000.
    MgrChapterReward::getInstance()->TakeCurrentReward();
    root->dataRoot->acPointTime = static_cast<int>(clock->UnixSeconds());
    EnterMainScene();
    ChapterReward* screen = Open();
    screen->DoAdv();
    Seconds(3);
    EXPECT_EQ(Taken(), 2);
    // Each reward is multiplied by 3: 300 coins give 900, 5 points give 15 and 20 aether give 60.
    EXPECT_EQ(root->dataRoot->coin, 900);
    EXPECT_EQ(root->dataRoot->acPoint, 15);
    EXPECT_EQ(root->dataRoot->aether, 60);
    EXPECT_EQ(Commits("Chapter_Reward").size(), 1u);

    // Milestone 3 has no video: its take button sits at height 0.
    Press(Popup(DropRewardResult::ViewName), "Bg/BtnClose");
    MgrChapter::getInstance()->SetChapterMissionComplete(2, 4);
    screen->DoClose();
    // The screen is opened again after the progress changed, so that it shows milestone 3 as
    // reached.
    screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rewardTmpl()->id, 3);
    EXPECT_FALSE(Shown(screen->btAdv.get()));
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(screen->btTake->transform())->anchoredPosition().y, 0.0f);
    const int coin = root->dataRoot->coin;
    screen->DoTake();
    // Milestone 4's video finishes after a plain take of it: one grant only.
    ASSERT_EQ(screen->rewardTmpl()->id, 4);
    screen->DoAdv();
    // The plain take completes milestone 4 while its video is still playing. When the video ends,
    // its milestone is no longer the current one and nothing more is paid.
    screen->DoTake();
    EXPECT_EQ(Taken(), 4);
    Seconds(3);
    // Milestone 3 pays 500 and milestone 4 pays 1000, each once and without a multiplier.
    EXPECT_EQ(root->dataRoot->coin, coin + 500 + 1000);
}

TEST_F(ChapterRewardTest, AVideoEndingAfterTheScreenClosedStillGrantsItsMilestone)
{
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 3);
    EnterMainScene();
    ChapterReward* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->DoAdv();
    // The grant must not depend on the screen, which is gone before the video ends.
    screen->DoClose();
    Seconds(3);
    EXPECT_EQ(Taken(), 1);
    // Milestone 1 doubled: 100 coins give 200, 10 diamonds give 20 and 5 souls give 10.
    EXPECT_EQ(root->dataRoot->coin, 200);
    EXPECT_EQ(root->dataRoot->diamond, 20);
    EXPECT_EQ(MgrPlayer::getInstance()->GetHeroSoul(2), 10);
    EXPECT_EQ(Commits("Chapter_Reward").size(), 1u);
    EXPECT_EQ(PopupRewards(), 3u);
    EXPECT_EQ(root->GetShowCoin(), 0);
    Press(Popup(DropRewardResult::ViewName), "Bg/BtnClose");
    Seconds(1.5);
    EXPECT_EQ(root->GetShowCoin(), 200);
}

TEST_F(ChapterRewardTest, TakingTheLastMilestoneClosesTheScreenAndHidesTheEntry)
{
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 3);
    MgrChapter::getInstance()->SetChapterMissionComplete(2, 4);
    for (int i = 0; i < 3; ++i) {
        // Three takes leave only milestone 4, which stage 4 of chapter 2 has reached.
        MgrChapterReward::getInstance()->TakeCurrentReward();
    }
    EnterMainScene();
    ChapterReward* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->DoTake();
    EXPECT_EQ(MgrChapterReward::getInstance()->GetCurrentRewardTmplId(), 0);
    EXPECT_NE(Popup(DropRewardResult::ViewName), nullptr);
    // With no next milestone to show, the screen closes itself, but the popup with the rewards
    // stays open.
    EXPECT_EQ(Secondary(ChapterReward::ViewName), nullptr);
    // The entry goes a little later than the screen, so a few frames have to pass before it is
    // looked up.
    Frames(2);
    EXPECT_EQ(Engine::GameObject::Find("Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage/RewardEnter"), nullptr);
}

} // namespace
