/*
 * Exercises the daily sign-in, daily pack and time-limited gift popups, plus purchases reported
 * while no main scene exists. The tests open a popup, call a row's handler, let time pass for the
 * video, the store or the row refresh, and then compare the managers' state with the nodes.
 * Repeated actions are a common thread: signing, buying or reporting a second time must not grant
 * again.
 */
#include "account/MgrPayment.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/gift/MgrDailyGift.h"
#include "progression/gift/MgrDailySign.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/gift/DailyGiftView.h"
#include "screens/economy/gift/DailySignView.h"
#include "screens/economy/gift/TimeLimitGiftView.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "support/MainPageTest.h"

using namespace Game;

namespace {

class GiftScreensTest : public TestSupport::MainPageTest {
protected:
    // T must offer a static DoShow and ViewName. The result is null when no popup of that name is
    // open after one frame.
    template <class T>
    T* OpenPopup(const char* prefab)
    {
        T::DoShow(Engine::Resources::LoadTemplate(prefab));
        Frames(1);
        Engine::GameObject* popup = Popup(T::ViewName);
        return popup != nullptr ? popup->GetComponent<T>() : nullptr;
    }
};

TEST_F(GiftScreensTest, SigningTakesOnlyTheNextDayOncePerRefreshDay)
{
    EnterMainScene();
    DailySignView* view = OpenPopup<DailySignView>("MainScene/Gift/DailySignView");
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->compList().size(), 2u);
    DailySignViewComp* day1 = view->compList()[0].get();
    DailySignViewComp* day2 = view->compList()[1].get();
    // Day 2 is refused while day 1 is unsigned, so the count stays 0.
    day2->DoSign();
    EXPECT_EQ(MgrDailySign::getInstance()->dataDailySign()->signDayCount, 0);
    // Rows bring their nodes up to date with a delay, hence the wait before each look at them.
    Seconds(0.6);
    EXPECT_TRUE(ScreenNodes::IsShown(day1->nodeTake.get()));

    const int coin = root->dataRoot->coin;
    day1->DoSign();
    EXPECT_EQ(MgrDailySign::getInstance()->dataDailySign()->signDayCount, 1);
    EXPECT_GT(root->dataRoot->coin, coin);
    EXPECT_EQ(Commits("DoDailySign").size(), 1u);
    EXPECT_NE(Popup(DropRewardResult::ViewName), nullptr);
    Seconds(0.6);
    EXPECT_TRUE(ScreenNodes::IsShown(day1->nodeTaked.get()));
    EXPECT_TRUE(ScreenNodes::IsShown(day2->nodeTime.get()));
    EXPECT_FALSE(ScreenNodes::IsShown(day2->nodeTake.get()));
    // Day 2 is now next in order, but the refresh day has not changed. The commit count shows that
    // the click was dropped.
    day2->DoSign();
    EXPECT_EQ(Commits("DoDailySign").size(), 1u);

    // 05:00 local: the next day is open.
    clock->Advance(5 * 3600);
    Seconds(0.6);
    EXPECT_TRUE(ScreenNodes::IsShown(day2->nodeTake.get()));
    day2->DoSign();
    EXPECT_EQ(Commits("DoDailySign").size(), 2u);
}

TEST_F(GiftScreensTest, DailyPacksSellOnceADayByVideoOrStoreAndTheStoreMarkTwiceIsHarmless)
{
    EnterMainScene();
    DailyGiftView* view = OpenPopup<DailyGiftView>("MainScene/Gift/DailyGiftView");
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->compList().size(), 2u);
    DailyGiftComp* free = view->compList()[0].get();
    DailyGiftComp* paid = view->compList()[1].get();
    EXPECT_EQ(TextAt(paid->gameObject(), "BtnBuy/TxtCost"), "0.99");
    EXPECT_TRUE(ScreenNodes::IsShown(free->nodeAdv.get()));

    const int coin = root->dataRoot->coin;
    // The first pack is paid for by watching a video and the second through the store; the waits
    // of 2.5 and 1.5 seconds cover the respective answers.
    free->DoBuy();
    Seconds(2.5);
    EXPECT_TRUE(MgrDailyGift::getInstance()->IsDailyGiftSelled(0));
    EXPECT_TRUE(ScreenNodes::IsShown(free->nodeSelled.get()));
    const int afterVideo = root->dataRoot->coin;
    EXPECT_GT(afterVideo, coin);
    // The pack is sold for today, so a further video must not add coins.
    free->DoBuy();
    Seconds(2.5);
    EXPECT_EQ(root->dataRoot->coin, afterVideo);

    paid->DoBuy();
    Seconds(1.5);
    EXPECT_TRUE(MgrDailyGift::getInstance()->IsDailyGiftSelled(1));
    EXPECT_TRUE(ScreenNodes::IsShown(paid->nodeSelled.get()));
    // The paid pack adds exactly 300 coins, and the repeated purchase below leaves that sum
    // unchanged.
    EXPECT_EQ(root->dataRoot->coin, afterVideo + 300);
    paid->DoBuy();
    Seconds(1.5);
    EXPECT_EQ(root->dataRoot->coin, afterVideo + 300);
}

TEST_F(GiftScreensTest, OpenGiftsAreListedSoonestEndingFirstAndLeaveOnceBought)
{
    root->dataRoot->level = 2;
    EnterMainScene();
    TimeLimitGiftView* view = OpenPopup<TimeLimitGiftView>("MainScene/Gift/TimeLimitGiftView");
    ASSERT_NE(view, nullptr);
    std::vector<int> ids;
    for (const auto& row : view->compList()) {
        // Rows without a gift stay in the list as inactive objects, so only active ones count as
        // listed.
        if (row->gameObject()->activeSelf()) {
            ids.push_back(row->giftInfo()->tmplId);
        }
    }
    // The demo account owns hero 1, which opens gift 101 too.
    ASSERT_EQ(ids, (std::vector<int>{300, 1, 101}));
    TimeLimitGiftComp* equip = view->compList()[1].get();
    EXPECT_EQ(TextAt(equip->gameObject(), "BtnPay/TxtCost"), "2.99");
    EXPECT_EQ(TextAt(equip->gameObject(), "BtnPay/TxtPrice"), "was 9.99");
    equip->OnPay();
    Seconds(1.5);
    EXPECT_TRUE(MgrTimeLimitGift::getInstance()->IsTimeLimitGiftSelled(1));
    // A repeated report of the sold gift grants once.
    const int coin = root->dataRoot->coin;
    TimeLimitGiftView::DoPayBuyTimeLimitGift(MgrTimeLimitGift::getInstance()->GetTimeLimitGiftTemplate(1));
    EXPECT_EQ(root->dataRoot->coin, coin);

    Seconds(0.6);
    // Rows are reused by position. With gift 1 gone, 101 moves from the third row to the second
    // and the third is hidden, so a row pointer kept across a refresh, such as equip, may now
    // stand for another gift.
    EXPECT_FALSE(ScreenNodes::IsShown(view->compList()[2].get()));
    EXPECT_EQ(view->compList()[1]->giftInfo()->tmplId, 101);

    view->compList()[0]->OnAdv();
    Seconds(2.5);
    EXPECT_TRUE(MgrTimeLimitGift::getInstance()->IsTimeLimitGiftSelled(300));
    // Gift 101 is marked sold directly in the manager, without a purchase. No open gift remains
    // then, and the popup must close by itself.
    MgrTimeLimitGift::getInstance()->SetSelled(101);
    Seconds(0.6);
    EXPECT_EQ(Popup(TimeLimitGiftView::ViewName), nullptr);
}

TEST_F(GiftScreensTest, EachNewGiftPlaysItsGuideOnceAndIsGuidedAtItsEnd)
{
    root->dataRoot->level = 2;
    EnterMainScene();
    TimeLimitGiftView* view = OpenPopup<TimeLimitGiftView>("MainScene/Gift/TimeLimitGiftView");
    ASSERT_NE(view, nullptr);
    std::vector<TimeLimitGiftComp*> rows;
    for (const auto& row : view->compList()) {
        if (row->gameObject()->activeSelf()) {
            rows.push_back(row.get());
            const Engine::Animator* anim = row->GetComponent<Engine::Animator>();
            ASSERT_NE(anim, nullptr);
            // A gift not yet guided starts in the guide state as soon as its row appears.
            EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName(TimeLimitGiftComp::GuideState));
        }
    }
    ASSERT_EQ(rows.size(), 3u);
    // Long enough for the guide animation to finish; the guided mark is expected on every listed
    // gift after that.
    Seconds(1.5);
    for (const TimeLimitGiftComp* row : rows) {
        EXPECT_TRUE(row->giftInfo()->isGuided) << row->giftInfo()->tmplId;
    }
}

TEST_F(GiftScreensTest, PurchasesDeliveredAtBootGrantWithoutAMainScene)
{
    // EnterMainScene is deliberately left out: the payment results arrive with no page or popup
    // present, and each must still be accepted and granted.
    MgrPayment& pay = *MgrPayment::getInstance();
    EXPECT_TRUE(pay._onPayResult("quarnel.battlepass.new", true, "B1"));
    EXPECT_TRUE(MgrBattlePass::getInstance()->IsVip());
    EXPECT_EQ(Commits("BattlePass_BuyVip").size(), 1u);
    EXPECT_TRUE(pay._onPayResult("quarnel.timelimitgift.equip1.new", true, "B2"));
    EXPECT_TRUE(MgrTimeLimitGift::getInstance()->IsTimeLimitGiftSelled(1));
    // This pack brings 300 of the 400 coins expected below.
    EXPECT_TRUE(pay._onPayResult("quarnel.dailypack.goldgrowth.new", true, "B3"));
    // Nothing is held back from display with no popup to fly it.
    EXPECT_EQ(root->dataRoot->coin, 400);
    EXPECT_EQ(root->GetShowCoin(), 400);
    // The payment count is read after two frames and must include all three accepted purchases.
    Frames(2);
    EXPECT_EQ(root->dataRoot->paymentTimes, 3);
}

} // namespace
