/*
 * Drives the battle pass popup on a live main page, from buying out a level to claiming rewards
 * and paying for the VIP tier. Level and experience are written into the save before the view
 * opens, then the tests call the widgets' own handlers instead of simulating touches. Results are
 * read back from the save, the recorded commits and the visible nodes. Save changes are checked
 * straight after a handler, while node changes are given frames or seconds to appear.
 */
#include "battle/result/StageShopDiamond.h"
#include "engine/Resources.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "screens/economy/battlepass/BattlePassPurchaseVIP.h"
#include "screens/economy/battlepass/BattlePassView.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "support/MainPageTest.h"

using namespace Game;

namespace {

// Demo season: five free and five VIP rewards, ten levels, 100 experience a level, 2 diamonds
// per experience bought.
class BattlePassViewTest : public TestSupport::MainPageTest {
protected:
    // Level and experience must be in the save before DoShow, because the rows are checked against
    // them right after opening. Returns null when the popup did not open.
    BattlePassView* Open(int level, int exp)
    {
        EnterMainScene();
        MgrBattlePass::BattlePassData* data = MgrBattlePass::getInstance()->battlePassData();
        data->level = level;
        data->exp = exp;
        BattlePassView::DoShow(Engine::Resources::LoadTemplate("MainScene/BattlePass/BattlePassView"));
        Frames(1);
        Engine::GameObject* popup = Popup(BattlePassView::ViewName);
        return popup != nullptr ? popup->GetComponent<BattlePassView>() : nullptr;
    }
    static MgrBattlePass& pass() { return *MgrBattlePass::getInstance(); }
};

TEST_F(BattlePassViewTest, TheBuyRowPaysForTheRestOfTheLevelAndRetriesAfterATopUp)
{
    BattlePassView* view = Open(2, 35);
    ASSERT_NE(view, nullptr);
    BattlePassBuyExp* buy = view->buyExpComp();
    ASSERT_NE(buy, nullptr);
    // Level 2 stands at 35 of 100 experience, so 65 are missing; at 2 diamonds each that makes
    // 130.
    EXPECT_EQ(BattlePassBuyExp::Cost(), 130);
    // The balance does not cover 130, so the diamond shop opens and the level stays as it was.
    buy->DoBuy();
    EXPECT_NE(Popup(StageShopDiamond::ViewName), nullptr);
    EXPECT_EQ(pass().battlePassData()->level, 2);

    // No second DoBuy is needed: the pending purchase goes through by itself once the balance
    // suffices. 150 - 130 leaves 20, and the level rolls over to 3 with 0 experience.
    root->dataRoot->diamond = 150;
    Frames(2);
    EXPECT_EQ(root->dataRoot->diamond, 20);
    EXPECT_EQ(pass().battlePassData()->level, 3);
    EXPECT_EQ(pass().battlePassData()->exp, 0);
    EXPECT_EQ(Commits("BattlePassBuyExp").size(), 1u);
    EXPECT_TRUE(log.Contains("BattlePass_BuyExp"));
}

TEST_F(BattlePassViewTest, ReachedFreeRewardsAreTakenOnceAndLockedVipRewardsOnlyHint)
{
    BattlePassView* view = Open(2, 0);
    ASSERT_EQ(view->rwdCompList().size(), 5u);
    // The list counts from 0 and levels from 1, so index 0 is the reward of level 1 and index 2
    // that of level 3, still out of reach at level 2.
    BattlePassRewardComp* row1 = view->rwdCompList()[0].get();
    BattlePassRewardComp* row3 = view->rwdCompList()[2].get();
    EXPECT_TRUE(ScreenNodes::IsShown(row1->nodeFreeOpen.get()));
    EXPECT_TRUE(ScreenNodes::IsShown(row3->nodeFreeLock.get()));
    EXPECT_TRUE(ScreenNodes::IsShown(row1->nodeVipLock.get()));

    const int coin = root->dataRoot->coin;
    row1->DoClickFree();
    EXPECT_TRUE(pass().IsFreeRewardTaken(1));
    EXPECT_GT(root->dataRoot->coin, coin);
    EXPECT_NE(Popup(DropRewardResult::ViewName), nullptr);
    Frames(2);
    EXPECT_TRUE(ScreenNodes::IsShown(row1->nodeFreeTaken.get()));
    const int after = root->dataRoot->coin;
    // Three refused clicks in a row: a reward already taken, a level not reached and a VIP reward
    // without the tier. None may change the coins.
    row1->DoClickFree();
    row3->DoClickFree();
    row1->DoClickVip();
    EXPECT_EQ(root->dataRoot->coin, after);
    EXPECT_FALSE(pass().IsVipRewardTaken(1));
    EXPECT_NE(ViewStack::getInstance()->currentHint(), nullptr);
    // The buy row sits right under the row of the current level.
    EXPECT_LT(ScreenNodes::RectOf(view->buyExpComp())->anchoredPosition().y,
        ScreenNodes::RectOf(view->rwdCompList()[1].get())->anchoredPosition().y);
    // Y grows upwards, so this places the buy row above row 3, between the rows of levels 2 and 3.
    EXPECT_GT(ScreenNodes::RectOf(view->buyExpComp())->anchoredPosition().y, ScreenNodes::RectOf(row3)->anchoredPosition().y);
}

TEST_F(BattlePassViewTest, PastTheLastRewardTheExtraRowOffersWhatWasEarned)
{
    BattlePassView* view = Open(7, 0);
    EXPECT_EQ(view->buyExpComp(), nullptr);
    BattlePassExtraReward* extra = view->extraRwdComp();
    ASSERT_NE(extra, nullptr);
    // Level 7 is two past the five reward rows, which gives two extra rewards.
    EXPECT_EQ(BattlePassExtraReward::Earned(), 2);
    EXPECT_EQ(TextAt(extra->gameObject(), "Open/TxtOpen"), "2 ready");
    EXPECT_EQ(TextAt(extra->gameObject(), "TxtTaken"), "Taken 0/5");
    // Three clicks against two earned rewards: the third must be refused, so the counter stops at
    // 2.
    extra->OnClickExtraReward();
    extra->OnClickExtraReward();
    extra->OnClickExtraReward();
    EXPECT_EQ(pass().battlePassData()->extraReward, 2);
}

TEST_F(BattlePassViewTest, TheVipTierIsBoughtInTheLocalStoreAndOpensTheVipRewards)
{
    BattlePassView* view = Open(2, 0);
    view->DoPurchaseVip();
    Frames(1);
    BattlePassPurchaseVIP* vip = Popup(BattlePassPurchaseVIP::ViewName)->GetComponent<BattlePassPurchaseVIP>();
    EXPECT_TRUE(ScreenNodes::IsShown(vip->nodeNormal.get()));
    vip->DoBuyVip();
    // The store answers after a delay. Both popups stay open meanwhile and must switch to their
    // VIP nodes without being reopened.
    Seconds(1.5);
    EXPECT_TRUE(pass().IsVip());
    EXPECT_EQ(Commits("BattlePass_BuyVip").size(), 1u);
    EXPECT_TRUE(ScreenNodes::IsShown(vip->nodeVip.get()));
    EXPECT_TRUE(ScreenNodes::IsShown(view->rwdCompList()[0]->nodeVipOpen.get()));
    view->rwdCompList()[0]->DoClickVip();
    EXPECT_TRUE(pass().IsVipRewardTaken(1));

    // Past the season's sales window both popups close within half a second.
    clock->Advance(static_cast<double>(BattlePassView::TimeLeft()) + 1.0);
    Seconds(0.6);
    EXPECT_EQ(Popup(BattlePassView::ViewName), nullptr);
    EXPECT_EQ(Popup(BattlePassPurchaseVIP::ViewName), nullptr);
}

} // namespace
