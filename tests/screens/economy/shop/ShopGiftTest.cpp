/*
 * Walks the shop's two gift chains, one unlocked by login days and one bought in the store,
 * through DoPurchase. The same call buys, confirms or does nothing depending on the widget's
 * state; confirming is what sends the commit. The section replaces its widgets a little later, so
 * the tests run frames and fetch them anew.
 */
#include "engine/Application.h"
#include "progression/shop/MgrShopGift.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "screens/economy/shop/ShopGift.h"
#include "screens/economy/shop/ShopGiftComp.h"
#include "screens/economy/shop/ShopGiftCompLoginDay.h"
#include "screens/economy/shop/ShopTestPage.h"

using namespace Game;

namespace {

// Demo chains: login-day gifts after 1, 3 and 7 days, and the store bundle.
class ShopGiftTest : public TestSupport::ShopTestPage {
protected:
    ShopGiftComp* Widget(size_t i)
    {
        ShopGift* gift = SectionComp<ShopGift>("Gift");
        return gift != nullptr && i < gift->showCompList().size() ? gift->showCompList()[i].get() : nullptr;
    }
};

TEST_F(ShopGiftTest, ALoginDayGiftIsConfirmedOnceAndTheChainMovesOnToItsCountdown)
{
    OpenShop();
    ShopGiftComp* first = Widget(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->payTmpl()->id, 1);
    EXPECT_TRUE(Shown(first->ndConfirm.get()));
    const int coin = root->dataRoot->coin;
    first->DoPurchase();
    EXPECT_GT(root->dataRoot->coin, coin);
    EXPECT_EQ(root->GetShowCoin(), coin);
    EXPECT_EQ(Commits("Shop_GiftConfirm").size(), 1u);
    EXPECT_NE(Popup(DropRewardResult::ViewName), nullptr);
    // A second press while the old widget is still in place must not confirm again; the frames
    // after it let the chain's next widget take over.
    first->DoPurchase();
    Frames(2);
    EXPECT_EQ(Commits("Shop_GiftConfirm").size(), 1u);

    auto* next = dynamic_cast<ShopGiftCompLoginDay*>(Widget(0));
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->payTmpl()->id, 2);
    EXPECT_TRUE(Shown(next->ndBuy.get()));
    // Three days from one counted: the second refresh after the last count (05:00 next day).
    EXPECT_EQ(next->waitUnixTime(), 1767225600 + 5 * 3600 + 86400);
    // The wait time has not come yet, so the press goes through without a commit.
    next->DoPurchase();
    EXPECT_EQ(Commits("Shop_GiftConfirm").size(), 1u);
}

TEST_F(ShopGiftTest, AStoreGiftShowsConfirmAfterThePurchaseAndRewardsOnlyOnConfirm)
{
    OpenShop();
    ShopGiftComp* paid = Widget(1);
    ASSERT_NE(paid, nullptr);
    ASSERT_EQ(paid->payTmpl()->payType, MgrShopGift::PayGiftTemplate::Tp_Pay);
    Engine::Application::SetSetting("sdk.store.purchaseResult", "cancel");
    paid->DoPurchase();
    Seconds(1.5);
    EXPECT_FALSE(MgrShopGift::getInstance()->IsPayGiftTemplateSelled(paid->payTmpl()->id));

    Engine::Application::SetSetting("sdk.store.purchaseResult", "complete");
    paid->DoPurchase();
    Seconds(1.5);
    // The store purchase alone keeps the chain where it is: the same widget switches to its
    // confirm button, and the commit waits for the next DoPurchase.
    ASSERT_EQ(Widget(1), paid);
    EXPECT_TRUE(Shown(paid->ndConfirm.get()));
    EXPECT_TRUE(Commits("Shop_GiftConfirm").empty());
    paid->DoPurchase();
    EXPECT_EQ(Commits("Shop_GiftConfirm").size(), 1u);
    Frames(2);
    // The bundle's chain has ended: one widget left, the section shrunk to it.
    EXPECT_EQ(SectionComp<ShopGift>("Gift")->showCompList().size(), 1u);
}

} // namespace
