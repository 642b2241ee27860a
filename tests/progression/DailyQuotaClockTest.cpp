/*
 * Checks that daily limits cannot be renewed by moving the clock. Each limit is wrapped as a Quota
 * whose use() spends one unit and reports whether it was granted, so a single loop can treat shop,
 * gifts, sign-in, ads, patrol and login days alike. The loop drains a quota, sets the clock back,
 * then forth to the same time, and finally on by a day; only that last step may grant again.
 */
#include "account/MgrDailyAdv.h"
#include "account/MgrRoot.h"
#include "progression/gift/MgrDailyGift.h"
#include "progression/gift/MgrDailySign.h"
#include "progression/patrol/MgrPatrol.h"
#include "progression/shop/MgrEquipShop.h"
#include "progression/shop/MgrShop.h"
#include "progression/shop/MgrShopGift.h"
#include "support/EngineTest.h"

#include <functional>

using namespace Game;

namespace {

class DailyQuotaClockTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
    }
    void At(int32_t t) { clock->Set(static_cast<double>(t)); }
};

// Each quota takes one use when it has one left; true when the use was granted.
struct Quota {
    const char* name;
    std::function<bool()> use;
};

// One use when the quota has one left.
bool UseIfLeft(int left, const std::function<void()>& use)
{
    // Spending happens only behind this test, so a drained quota is asked but not charged.
    if (left <= 0) {
        return false;
    }
    use();
    return true;
}

bool TakeShopDailyReward()
{
    MgrShop& shop = *MgrShop::getInstance();
    const MgrShop::DailyRewardTemplate& reward = *shop.GetDailyRewardTemplate(1);
    return UseIfLeft(shop.GetDailyRewardLeftAmount(reward), [&] { shop.CostDailyRewardAdvAmount(reward); });
}

bool OpenChestByVideo()
{
    MgrShop& shop = *MgrShop::getInstance();
    const MgrShop::BaoxiangTemplate& chest = *shop.GetBaoxiangTemplate(1); // the daily chest
    return UseIfLeft(shop.GetBaoxiangAdvAmount(chest), [&] { shop.CostBaoxiangAdvAmount(chest); });
}

// One call marks the first unsold gift as sold. With n gifts on offer it succeeds n times and then
// returns false until the gifts are renewed.
bool BuyDailyGift()
{
    MgrDailyGift& gifts = *MgrDailyGift::getInstance();
    const int count = static_cast<int>(gifts.GetDailyGiftTmpls().size());
    for (int i = 0; i < count; ++i) {
        if (!gifts.IsDailyGiftSelled(i)) {
            gifts.SetDailyGiftSelled(i);
            return true;
        }
    }
    return false;
}

bool WatchRevivalAd()
{
    MgrDailyAdv& ads = *MgrDailyAdv::getInstance();
    return UseIfLeft(ads.GetDailyAdvAmount(1), [&] { ads.CostDailyAdvAmount(1, false); });
}

bool RefreshEquipShopFree()
{
    MgrEquipShop& shop = *MgrEquipShop::getInstance();
    return UseIfLeft(shop.GetDailyFreeAmount(), [&] { shop.CostDailyFreeAmount(); });
}

bool WatchActionPointAd()
{
    MgrRoot& root = *MgrRoot::getInstance();
    return UseIfLeft(root.GetAcPointAdvCount(), [&] { root.CostAdvCount(); });
}

TEST_F(DailyQuotaClockTest, TurningTheClockBackAndForthStartsNoNewDay)
{
    // The login day has no amount to spend, so its entry remembers the last count seen here and
    // treats growth as a grant. Starting at 0, a first count of 1 is granted once, and an
    // unchanged count is refused.
    int loginDays = 0;
    const Quota quotas[] = {
        {"shop daily reward", TakeShopDailyReward},
        {"chest videos", OpenChestByVideo},
        {"daily gift", BuyDailyGift},
        {"sign-in", [] { return MgrDailySign::getInstance()->DoSign() != nullptr; }},
        {"ad quota", WatchRevivalAd},
        {"equipment shop refresh", RefreshEquipShopFree},
        {"patrol fast reward", [] { return MgrPatrol::getInstance()->DoFastRewardByAdv().has_value(); }},
        {"action point video", WatchActionPointAd},
        {"shop gift login day", [&loginDays] {
             const int counted = MgrShopGift::getInstance()->dataShopGift()->loginDayCount;
             const bool more = counted > loginDays;
             loginDays = counted;
             return more;
         }},
    };
    constexpr int32_t kLater = 1767226000;   // 2026-01-01 00:06:40 UTC
    constexpr int32_t kEarlier = 1767100000; // 2025-12-30 13:06:40 UTC, a refresh day before
    for (const Quota& q : quotas) {
        // From the second quota on, this puts the clock back by the day the previous one ended on.
        // The next-day check then passes only if using one quota at that later time has not
        // already moved this one's date.
        At(kLater);
        int taken = 0;
        // The limit of 100 ends the loop even for a quota that never runs out; such a quota would
        // then fail the first refusal below.
        while (taken < 100 && q.use()) {
            ++taken;
        }
        EXPECT_GE(taken, 1) << q.name;
        // 126000 seconds, or 35 hours, back. A rule that renews whenever the stored day merely
        // differs from today would grant here.
        At(kEarlier);
        EXPECT_FALSE(q.use()) << q.name << ": the clock turned back";
        // The same time as when the quota was drained. A date overwritten during the step back
        // would make this look like a new day.
        At(kLater);
        EXPECT_FALSE(q.use()) << q.name << ": the clock turned forth again";
        At(kLater + 86400);
        EXPECT_TRUE(q.use()) << q.name << ": the next day";
    }
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Warning, "GameDate the clock went back: now 1767100000 is before the stored"));
}

} // namespace
