/*
 * Checks how coins fly to the counter and how the displayed balance lags behind the real one
 * meanwhile. The real balance changes first, a hold keeps part of it off the display, and landing
 * icons release that hold. The tests cover the number of icons, holds placed by the fly itself or
 * by its caller, and the cases where no icon lands to release them.
 */
#include "engine/ui/RectTransform.h"
#include "screens/economy/currency/CurrencyCoin.h"
#include "screens/economy/currency/CurrencyFly.h"
#include "screens/economy/currency/CurrencyFlyInfo.h"
#include "support/MainPageTest.h"

#include <tuple>

using namespace Game;

namespace {

class CurrencyFlyTest : public TestSupport::MainPageTest {
protected:
    // Each row pairs a currency amount with the icon count to use from that amount on. The same
    // coin prefab serves every row.
    static CurrencyFlyInfo Thresholds(std::initializer_list<std::pair<int, int>> rows)
    {
        CurrencyFlyInfo info;
        for (const auto& [amount, icons] : rows) {
            CurrencyFlyInfo::CurrencyFlyTmpl t;
            t.currencyAmount = amount;
            t.flyCurrencyAmt = icons;
            t.currencyPrefab = Engine::Resources::LoadTemplate("MainScene/Currency/CoinIcon");
            info.flyTmpls.push_back(t);
        }
        return info;
    }
    CurrencyCoin* Counter() const { return Engine::FindObjectOfType<CurrencyCoin>(); }
    // Flying icons are children of the counter, so this needs a live counter and must not be
    // called once it has been destroyed.
    int IconsInFlight() const
    {
        std::vector<CurrencyFly*> icons;
        Counter()->gameObject()->GetComponentsInChildren(icons);
        return static_cast<int>(icons.size());
    }
};

TEST_F(CurrencyFlyTest, TheIconCountIsInterpolatedBetweenThresholds)
{
    const CurrencyFlyInfo info = Thresholds({{1000, 15}, {100, 5}});
    // Between 100 (5 icons) and 1000 (15 icons) the count grows linearly and is cut to a whole
    // number: 550 gives 5 + 10 * 450 / 900 = 10, and 999 gives 14.99, so 14. Above the top row it
    // stays at 15.
    for (const auto& [value, icons] : {std::tuple{550, 10}, {100, 5}, {999, 14}, {5000, 15}}) {
        const auto t = info.GetFlyTmpl(value);
        ASSERT_TRUE(t.has_value()) << value;
        EXPECT_EQ(t->flyCurrencyAmt, icons) << value;
    }
    EXPECT_FALSE(info.GetFlyTmpl(99).has_value());
}

TEST_F(CurrencyFlyTest, AFlyHoldsTheCounterBackUntilItsIconsLand)
{
    EnterMainScene();
    Counter()->flyInfo = Thresholds({{1, 5}});
    root->dataRoot->coin = 1023;
    // With true the fly places the hold itself: 1023 - 23 shows 1000. The tests that pass false
    // call ChangeDelayShowCoin beforehand.
    CurrencyCoin::DoCoinFly(23, {0.0f, 0.0f, 0.0f}, true);
    EXPECT_EQ(root->GetShowCoin(), 1000);
    EXPECT_EQ(IconsInFlight(), 5);
    // Four icons of 4 and a last one of 7 land together after the flight time.
    Seconds(0.5);
    EXPECT_EQ(root->GetShowCoin(), 1000);
    Seconds(0.9);
    EXPECT_EQ(root->GetShowCoin(), 1023);
    EXPECT_EQ(IconsInFlight(), 0);
    EXPECT_EQ(root->delayShowCoin, 0);
}

TEST_F(CurrencyFlyTest, HoldsThatNoFlyReleasesEndAtOnce)
{
    EnterMainScene();
    Counter()->flyInfo = Thresholds({{100, 5}});
    root->dataRoot->coin = 550;
    // Below every threshold: the caller's hold is released, nothing flies.
    root->ChangeDelayShowCoin(50, 0);
    CurrencyCoin::DoCoinFly(50, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(root->GetShowCoin(), 550);
    EXPECT_EQ(IconsInFlight(), 0);
    // Without a counter the same.
    Engine::Destroy(Counter()->gameObject());
    root->ChangeDelayShowCoin(500, 0);
    CurrencyCoin::DoCoinFly(500, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(root->GetShowCoin(), 550);
}

TEST_F(CurrencyFlyTest, ACallersHoldLapsesFromTheFlyStartAndLandingsNeverOverShow)
{
    EnterMainScene();
    Counter()->flyInfo = Thresholds({{1, 5}});
    root->dataRoot->coin = 100;
    root->ChangeDelayShowCoin(40, 0);
    CurrencyCoin::DoCoinFly(40, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(root->GetShowCoin(), 60);
    EXPECT_GT(root->delayShowTime, 0);
    // The main scene clears the holds while the icons are in the air.
    root->ClearDelayShow();
    Seconds(1.2);
    // The icons land after their hold was already cleared. Releasing it again would push the hold
    // below zero and show more than the 100 coins owned.
    EXPECT_EQ(root->delayShowCoin, 0);
    EXPECT_EQ(root->GetShowCoin(), 100);

    // A target gone mid-flight: the deadline releases what never landed.
    root->ChangeDelayShowCoin(40, 0);
    CurrencyCoin::DoCoinFly(40, {0.0f, 0.0f, 0.0f}, false);
    Engine::Destroy(Counter()->gameObject());
    Seconds(1.2);
    // Reading twice shows that a read before the deadline does not release the hold: 100 - 40
    // stays 60.
    EXPECT_EQ(root->GetShowCoin(), 60);
    EXPECT_EQ(root->GetShowCoin(), 60);
    clock->Advance(8.0);
    EXPECT_EQ(root->GetShowCoin(), 100);
}

} // namespace
