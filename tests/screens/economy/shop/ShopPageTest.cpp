/*
 * Exercises the shop page as a whole: how its sections stack, how quick links scroll to them, and
 * how coin and diamond packs are paid for. Section positions are measured from the top of the
 * list, so Y falls below zero by the heights above. Scroll positions run from 1 at the top to 0 at
 * the bottom. Diamond packs go through a local store whose outcome and delay are set as
 * application settings before DoPurchase; the tests then compare the account, the commits, the
 * payment still waited for and what is on screen.
 */
#include "account/MgrLang.h"
#include "account/MgrPayment.h"
#include "engine/Application.h"
#include "engine/ui/Text.h"
#include "framework/ui/StageBusy.h"
#include "framework/ui/StageFloatStr.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/shop/ShopBattlePass.h"
#include "screens/economy/shop/ShopCoin.h"
#include "screens/economy/shop/ShopDiamond.h"
#include "screens/economy/shop/ShopTestPage.h"
#include "screens/main/MainPageCtrl.h"

using namespace Game;

namespace {

class ShopPageTest : public TestSupport::ShopTestPage {
protected:
    static float Y(const std::string& section) { return ScreenNodes::RectOf(Section(section))->anchoredPosition().y; }
    static float H(const std::string& section) { return ScreenNodes::HeightOf(ScreenNodes::RectOf(Section(section))); }
    static Engine::RectTransform* Content() { return ScreenNodes::RectOf(Find(std::string(kShopPath) + "/ShopList/Content")); }
};

TEST_F(ShopPageTest, SectionsStackWithoutGapsAndTheBoughtPassOfferKeepsAZeroHeightPlace)
{
    OpenShop();
    // No gift chain starts without login days counted yet, so the gift section still shows.
    const std::vector<std::string> order{"Baoxiang", "DailyReward", "Gift", "BattlePass", "Diamond", "Coin"};
    float sum = 0.0f;
    for (const std::string& name : order) {
        SCOPED_TRACE(name);
        ASSERT_NE(Section(name), nullptr);
        // An inactive section takes no room: it is skipped and adds nothing to the running sum.
        if (!Section(name)->activeSelf()) {
            continue;
        }
        // Y counts downwards from 0: after two sections 300 and 200 high, the next one sits at
        // -500.
        EXPECT_FLOAT_EQ(Y(name), -sum);
        sum += H(name);
    }
    EXPECT_FLOAT_EQ(ScreenNodes::HeightOf(Content()), sum);
    const bool offered = ShopBattlePass::IsOfferLive();
    EXPECT_EQ(H("BattlePass") > 0.0f, offered);

    MgrBattlePass::getInstance()->OnBuyVip();
    Frames(2);
    // The object stays active at zero height, so the section below starts at the same Y; its
    // visible part is hidden separately through nodeShow.
    EXPECT_TRUE(Section("BattlePass")->activeSelf());
    EXPECT_FLOAT_EQ(H("BattlePass"), 0.0f);
    EXPECT_FLOAT_EQ(Y("Diamond"), Y("BattlePass"));
    EXPECT_FALSE(Shown(SectionComp<ShopBattlePass>("BattlePass")->nodeShow.get()));
}

TEST_F(ShopPageTest, APassOfferWhoseWindowClosesLeavesNoGapBelowIt)
{
    OpenShop();
    ASSERT_TRUE(ShopBattlePass::IsOfferLive());
    // Measured while the offer is still live, because the list must shrink by exactly the offer's
    // height later.
    const float before = ScreenNodes::HeightOf(Content());
    const float offer = H("BattlePass");
    ASSERT_GT(offer, 0.0f);
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    clock->Set(static_cast<double>(pass.battlePassData()->startTime) + pass.battlePassTmpl()->termActiveTime + 10.0);
    Seconds(1);
    ASSERT_FALSE(ShopBattlePass::IsOfferLive());
    EXPECT_FLOAT_EQ(H("BattlePass"), 0.0f);
    EXPECT_FLOAT_EQ(Y("Diamond"), Y("BattlePass")) << "the next section closes up at once";
    EXPECT_FLOAT_EQ(ScreenNodes::HeightOf(Content()), before - offer);
}

TEST_F(ShopPageTest, AQuickLinkKeepsTheListWithinItsRange)
{
    OpenShop();
    ShopPage* page = Find(kShopPath)->GetComponent<ShopPage>();
    for (const char* link : {"Coin", "Diamond"}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(Press(Find("Canvas/ViewRoot/CurrencyBar"), link));
        Seconds(1);
        const float pos = page->scrollList->verticalNormalizedPosition();
        EXPECT_GE(pos, 0.0f);
        EXPECT_LE(pos, 1.0f);
    }
    // A row too near the end brings the end to the bottom, never past it.
    EXPECT_FLOAT_EQ(ScreenNodes::TopPositionFor(2000, 1000, -1800), 0.0f);
}

TEST_F(ShopPageTest, ScrollingToASectionPutsItAtTheTopAndShortContentStaysAtTheTop)
{
    OpenShop();
    ShopPage* page = Find(kShopPath)->GetComponent<ShopPage>();
    Engine::RectTransform* coin = ScreenNodes::RectOf(Section("Coin"));
    const float content = ScreenNodes::HeightOf(Content());
    const float view = ScreenNodes::HeightOf(ScreenNodes::RectOf(page->scrollList.get()));
    // The expected value below divides by content minus view, so the list must really be taller
    // than its view.
    ASSERT_GT(content, view);
    page->ScrollToShopView(coin);
    EXPECT_NEAR(page->scrollList->verticalNormalizedPosition(),
        Engine::Math::Clamp01((content - view + coin->anchoredPosition().y) / (content - view)), 1e-4);

    // Content not taller than its view has nowhere to go: the top, never a division by zero or a
    // flipped sign.
    struct Case {
        float content, view, y, pos;
    };
    // First case: (2000 - 1000 - 500) / (2000 - 1000) = 0.5. With equal heights the same formula
    // would divide by 0, and with content 700 its divisor would be -300.
    for (const Case& c : {Case{2000, 1000, -500, 0.5f}, Case{2000, 1000, 0, 1.0f}, Case{1000, 1000, -200, 1.0f},
             Case{700, 1000, -200, 1.0f}}) {
        EXPECT_FLOAT_EQ(ScreenNodes::TopPositionFor(c.content, c.view, c.y), c.pos) << c.content << " " << c.y;
    }
}

TEST_F(ShopPageTest, ACoinPackCostsDiamondsGivesTheCoinOfTheProgressAndFliesHeldBack)
{
    OpenShop();
    ShopCoin* coins = SectionComp<ShopCoin>("Coin");
    ASSERT_NE(coins, nullptr);
    const MgrShop::CoinTemplate* pack = MgrShop::getInstance()->GetCoinTemplate(1);
    coins->DoBuy(1);
    EXPECT_EQ(root->dataRoot->coin, 0);
    EXPECT_TRUE(Commits("Shop_Coin").empty());

    // Five more than the price, so the rest shows that exactly the price was taken.
    root->dataRoot->diamond = pack->buyCost + 5;
    coins->DoBuy(1);
    EXPECT_EQ(root->dataRoot->diamond, 5);
    EXPECT_EQ(root->dataRoot->coin, pack->GetCoinAmount());
    EXPECT_EQ(root->GetShowCoin(), 0);
    ASSERT_EQ(Commits("Shop_Coin").size(), 1u);
    EXPECT_EQ(Commits("Shop_Coin")[0].dump(), "[1]");
    EXPECT_TRUE(log.Contains("Coin_1"));
    Seconds(2);
    EXPECT_EQ(root->GetShowCoin(), pack->GetCoinAmount());
}

TEST_F(ShopPageTest, ADiamondPackThroughTheLocalStoreDoublesOnceAndNeverGrantsAFailureOrCancel)
{
    OpenShop();
    ShopDiamond* pack = Section("Diamond/Pack1")->GetComponent<ShopDiamond>();
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(Shown(pack->ndDouble.get()));
    for (const char* outcome : {"fail", "cancel"}) {
        SCOPED_TRACE(outcome);
        Engine::Application::SetSetting("sdk.store.purchaseResult", outcome);
        pack->DoPurchase();
        Seconds(1.5);
        EXPECT_EQ(root->dataRoot->diamond, 0);
        EXPECT_FALSE(MgrPayment::getInstance()->waitPayId().has_value());
    }
    EXPECT_TRUE(Commits("Shop_Diamond").empty());

    Engine::Application::SetSetting("sdk.store.purchaseResult", "complete");
    pack->DoPurchase();
    Seconds(1.5);
    // The first completed purchase pays double, 2 x 80 = 160; the failed and cancelled tries did
    // not use up the doubling. The repeat at the end pays the plain 80, giving 240.
    EXPECT_EQ(root->dataRoot->diamond, 160);
    EXPECT_FALSE(Shown(pack->ndDouble.get()));
    ASSERT_EQ(Commits("Shop_Diamond").size(), 1u);
    EXPECT_EQ(Commits("Shop_Diamond")[0].dump(), "[\"quarnel.80gems.new\"]");
    Seconds(2);
    EXPECT_EQ(root->GetShowDiamond(), 160);
    pack->DoPurchase();
    Seconds(1.5);
    EXPECT_EQ(root->dataRoot->diamond, 240);
}

TEST_F(ShopPageTest, APackConfirmedAfterTheBusyPopupGaveUpStillLosesItsFirstPurchaseBadge)
{
    OpenShop();
    ShopDiamond* pack = Section("Diamond/Pack1")->GetComponent<ShopDiamond>();
    ASSERT_NE(pack, nullptr);
    // The store answers after 20 seconds, later than the page waits. At 16 seconds the wait has
    // been given up and the badge is still there; at 16 + 5 = 21 the answer has come and is
    // granted all the same.
    Engine::Application::SetSetting("sdk.store.purchaseSeconds", 20.0);
    pack->DoPurchase();
    Seconds(16);
    EXPECT_FALSE(MgrPayment::getInstance()->waitPayId().has_value());
    EXPECT_TRUE(Shown(pack->ndDouble.get()));
    Seconds(5);
    EXPECT_EQ(root->dataRoot->diamond, 160);
    EXPECT_FALSE(Shown(pack->ndDouble.get()));
}

TEST_F(ShopPageTest, APackTheHistoryCannotRecordStaysAtTheStoreAndShowsThatThePaymentFailed)
{
    OpenShop();
    ShopDiamond* pack = Section("Diamond/Pack1")->GetComponent<ShopDiamond>();
    ASSERT_NE(pack, nullptr);
    // The account counts one more order than the history read at start holds.
    EXPECT_FALSE(MgrPayment::getInstance()->_isPayRewarded("LOCAL.1"));
    root->dataRoot->paymentTimes = 1;
    pack->DoPurchase();
    Seconds(1.5);
    EXPECT_TRUE(log.Contains("Store purchase quarnel.80gems.new left pending LOCAL.1"));
    EXPECT_EQ(root->dataRoot->diamond, 0);
    EXPECT_FALSE(MgrPayment::getInstance()->waitPayId().has_value());
    EXPECT_FALSE(StageBusy::IsShown());
    int failed = 0;
    for (StageFloatStr* shown : Engine::FindObjectsOfType<StageFloatStr>()) {
        // A message counts when its text contains the failure wording; one whose txtStr is not an
        // Engine::Text counts as 0. Exactly one must be up.
        const auto* text = dynamic_cast<const Engine::Text*>(shown->txtStr.get());
        failed += text != nullptr && text->text.find(MgrLang::GetDesc("payment failed")) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(failed, 1);
}

TEST_F(ShopPageTest, TheCurrencyCountersLinkToTheirShopSections)
{
    OpenShop();
    MainPageCtrl* tabs = Find("Canvas/ViewRoot/MainRoot/MainView/TabBar")->GetComponent<MainPageCtrl>();
    ASSERT_NE(tabs, nullptr);
    // OpenShop does not select the shop's tab, which has index 0.
    ASSERT_NE(tabs->pageIndex, 0);
    ShopPage* page = Find(kShopPath)->GetComponent<ShopPage>();
    const float content = ScreenNodes::HeightOf(Content());
    const float view = ScreenNodes::HeightOf(ScreenNodes::RectOf(page->scrollList.get()));
    for (const char* link : {"Coin", "Diamond"}) {
        SCOPED_TRACE(link);
        // Moves away from the shop first, so that the link has to switch the tab back to 0 as well
        // as scroll.
        tabs->SwitchToPage(2);
        Seconds(1);
        ASSERT_TRUE(Press(Find("Canvas/ViewRoot/CurrencyBar"), link));
        Seconds(1);
        EXPECT_EQ(tabs->pageIndex, 0);
        EXPECT_NEAR(page->scrollList->verticalNormalizedPosition(),
            ScreenNodes::TopPositionFor(content, view, Y(link)), 1e-3);
    }
}

} // namespace
