/*
 * Runs the same two gift grants with and without a main page. On the page the balance rises at
 * once, but the counters stay at the old value until the reward popup is closed and its icons have
 * flown. Without a page no popup can release a hold, so the counters must show the full grant
 * straight away.
 */
#include "progression/gift/MgrDailyGift.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "screens/economy/gift/DailyGiftView.h"
#include "screens/economy/gift/TimeLimitGiftView.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "support/MainPageTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace Game;

namespace {

class GiftViewTest : public TestSupport::MainPageTest {
protected:
    // One purchase to run, with the balances it must leave when starting from zero.
    struct Grant {
        std::string name;
        std::function<void()> buy;
        int coin;
        int diamond;
    };
    // The templates are looked up when buy is called, not when the list is built.
    static std::vector<Grant> Grants()
    {
        return {
            {"daily gift",
                [] { DailyGiftView::DoPayBuyDailyGift(MgrDailyGift::getInstance()->GetDailyGiftTmpl("quarnel.dailypack.goldgrowth.new")); },
                300, 0},
            {"time-limited gift",
                [] { TimeLimitGiftView::DoPayBuyTimeLimitGift(MgrTimeLimitGift::getInstance()->GetTimeLimitGiftTemplate(300)); },
                100, 20},
        };
    }
};

TEST_F(GiftViewTest, APaidGiftOnTheMainPageShowsItsRewardsAndTheCountersCatchUpAsTheyFly)
{
    for (const Grant& g : Grants()) {
        SCOPED_TRACE(g.name);
        EnterMainScene();
        // The gifts share one fixture, so balances are reset on each pass; otherwise the second
        // gift would be compared with a sum that includes the first.
        root->dataRoot->coin = 0;
        root->dataRoot->diamond = 0;
        g.buy();
        EXPECT_EQ(root->dataRoot->coin, g.coin);
        EXPECT_EQ(root->dataRoot->diamond, g.diamond);
        // Held back under the popup: the counters show the old balance.
        EXPECT_EQ(root->GetShowCoin(), 0);
        EXPECT_EQ(root->GetShowDiamond(), 0);
        Engine::GameObject* popup = Popup(DropRewardResult::ViewName);
        ASSERT_NE(popup, nullptr);
        // Closing the popup starts the flight, and 1.5 seconds cover it.
        ASSERT_TRUE(Press(popup, "Bg/BtnClose"));
        Seconds(1.5);
        EXPECT_EQ(root->GetShowCoin(), g.coin);
        EXPECT_EQ(root->GetShowDiamond(), g.diamond);
    }
}

TEST_F(GiftViewTest, APurchaseDeliveredWithoutAMainCanvasGrantsInFullAndShowsNothing)
{
    for (const Grant& g : Grants()) {
        SCOPED_TRACE(g.name);
        root->dataRoot->coin = 0;
        root->dataRoot->diamond = 0;
        g.buy();
        Frames(1);
        EXPECT_EQ(root->GetShowCoin(), g.coin);
        EXPECT_EQ(root->GetShowDiamond(), g.diamond);
        // Searches by type, so a popup created outside the view stack would be found too.
        EXPECT_EQ(Engine::FindObjectOfType<DropRewardResult>(), nullptr);
    }
}

} // namespace
