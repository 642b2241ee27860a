/*
 * The level bar moves a shown level and experience towards the account's real ones and stops at a
 * finished level until its reward is taken. In dataRoot, level and exp are the target, while
 * showLevel and showExp on MgrRoot say where the bar stands; levelRewarded is the last level paid
 * out. The tests set all five through Account, build the bar, and then call DoScroll, whose
 * callback reports the end.
 */
#include "account/DataRoot.h"
#include "account/MgrRoot.h"
#include "battle/result/GameLevelReward.h"
#include "battle/result/GameLevelShower.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/ui/MainCanvas.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

// The demo level table: level 1 takes 100, level 2 150, level 3 220; level 1's reward 20
// diamonds, doubled after a video.
class GameLevelShowerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        TestSupport::MakeMainCanvas();
        root = MgrRoot::getInstance();
    }

    // Call it before MakeBar, since an automatic bar acts on these values as soon as it is
    // activated. A level's reward falls due when the level is completed: level 3 with rewarded 0
    // leaves levels 1 and 2 pending.
    void Account(int level, int exp, int rewarded, int showLevel, int showExp)
    {
        root->dataRoot->level = level;
        root->dataRoot->exp = exp;
        root->dataRoot->levelRewarded = rewarded;
        root->showLevel = showLevel;
        root->showExp = showExp;
    }

    GameLevelShower* MakeBar(bool autoScroll = false)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("LevelBar");
        obj->SetActive(false);
        GameLevelShower* bar = obj->AddComponent<GameLevelShower>();
        bar->expBar = obj->AddComponent<Engine::Slider>();
        bar->rewardPrefab = Engine::Resources::LoadTemplate("Stage/GameLevelReward");
        bar->isAutoScroll = autoScroll;
        obj->SetActive(true);
        return bar;
    }

    // Searches the scene on each call, so null means that no popup is open at that moment.
    GameLevelReward* Reward() const { return Engine::FindObjectOfType<GameLevelReward>(); }

    MgrRoot* root = nullptr;
    int callbacks = 0;
};

TEST_F(GameLevelShowerTest, ABarCrossingALevelWaitsForItsRewardThenRunsItsCallbackOnce)
{
    // The account is at level 2 with 30, the bar still at level 1 with 80, so the bar has to cross
    // one level and meet one pending reward.
    Account(2, 30, 0, 1, 80);
    GameLevelShower* bar = MakeBar();
    Frames(5);
    // Nothing scrolls before it is asked to.
    EXPECT_EQ(root->showExp, 80);
    bar->DoScroll([this] { ++callbacks; });
    // 20 to fill at 100 per 10 s: 2 s, then the popup and the wait.
    Seconds(2.5);
    EXPECT_EQ(root->showLevel, 1);
    EXPECT_EQ(root->showExp, 100);
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->rewardLevel(), 1);
    // Time alone must not release the bar; it stays at level 1 until the reward is taken.
    Seconds(3.0);
    EXPECT_EQ(root->showLevel, 1);
    EXPECT_EQ(callbacks, 0);

    const int diamond = root->dataRoot->diamond;
    Reward()->DoTake();
    EXPECT_EQ(root->dataRoot->diamond, diamond + 20);
    EXPECT_EQ(root->dataRoot->levelRewarded, 1);
    Frames(2);
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_EQ(root->showLevel, 2);
    // 30 of level 2's 150 at 150 per 10 s.
    Seconds(2.2);
    EXPECT_EQ(root->showLevel, 2);
    EXPECT_EQ(root->showExp, 30);
    EXPECT_EQ(callbacks, 1);
    Seconds(1.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(bar->expBar->value, 30.0f);
    EXPECT_FLOAT_EQ(bar->expBar->maxValue, 150.0f);
}

TEST_F(GameLevelShowerTest, AnAutomaticBarTakesPendingRewardsPlainAndARequestWithNothingToDoEndsNextFrame)
{
    Account(3, 0, 0, 3, 0);
    const int diamond = root->dataRoot->diamond;
    GameLevelShower* bar = MakeBar(true);
    // No frame has run yet: activating the bar was enough to pay levels 1 and 2, at their single
    // values of 20 and 30.
    EXPECT_EQ(root->dataRoot->levelRewarded, 2);
    EXPECT_EQ(root->dataRoot->diamond, diamond + 20 + 30);
    bar->isAutoScroll = false;
    // Shown and real values already agree, yet the callback still has to run, or a caller waiting
    // for it would hang.
    bar->DoScroll([this] { ++callbacks; });
    Frames(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Reward(), nullptr);
}

TEST_F(GameLevelShowerTest, TakeAndDoubleTakeOnlyWhileTheirRewardIsPending)
{
    // The bar starts full, 100 of 100, so the popup is there after two frames without any
    // scrolling.
    Account(2, 0, 0, 1, 100);
    GameLevelShower* bar = MakeBar();
    bar->DoScroll(nullptr);
    Frames(2);
    GameLevelReward* reward = Reward();
    ASSERT_NE(reward, nullptr);
    const int diamond = root->dataRoot->diamond;
    // Taken elsewhere meanwhile: both buttons do nothing.
    root->DoGameLevelReward(false);
    // No frame runs after the payment, so the popup gets no update in which to notice it; the
    // buttons must check for themselves. The total stays at +20, where another take would add
    // more.
    reward->DoTake();
    reward->DoDoubleTake();
    EXPECT_EQ(root->dataRoot->diamond, diamond + 20);
    EXPECT_EQ(root->dataRoot->levelRewarded, 1);
}

TEST_F(GameLevelShowerTest, PastTheTablesLastRowTheBarFinishesAtOnce)
{
    // Levels count from 1, so rows + 1 is the first level without a row. With rewarded at rows
    // nothing is pending either, and the shown experience jumps from 40 to 500.
    const int rows = static_cast<int>(root->rootTmpl.levelExps->size());
    Account(rows + 1, 500, rows, rows + 1, 40);
    GameLevelShower* bar = MakeBar();
    bar->DoScroll([this] { ++callbacks; });
    Frames(3);
    EXPECT_EQ(root->showLevel, rows + 1);
    EXPECT_EQ(root->showExp, 500);
    EXPECT_EQ(callbacks, 1);
}

} // namespace
