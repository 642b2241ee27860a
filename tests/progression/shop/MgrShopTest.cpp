/*
 * Checks the shop's chests, daily rewards, coin packs and chest keys against one small table.
 * Tests move the clock to an offset from the account's creation time, spend something through the
 * shared shop manager, and read back what is left and when it refreshes. Where the stored record
 * matters, a frame is run first and the record is then loaded as a fresh copy. Periods of the
 * timed chest depend on the creation time, so the fixture fixes it before a test body runs.
 */
#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrChapter.h"
#include "progression/shop/MgrShop.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <vector>

using namespace Game;

namespace {

// Chest 1: daily, 3 video opens, refresh at 05:00. Chest 2: timed, first period ends 3600 s after
// the account's creation, then every 7200 s, 1 open. Daily reward 1: one free take, two video
// takes, a critical take after every two ordinary ones.
constexpr const char* kShopTable = R"({
  "baoxiangs":[
    {"id":9,"advAmount":3,"advId":"Box_1","refreshType":1,"refreshParam":0},
    {"advAmount":1,"advId":"Box_2","refreshType":2,"refreshParam":7200,"refreshValue":3600}],
  "coins":[{"buyCost":10,"coinAmounts":[{"chapterComplete":0,"coinAmount":1000},{"chapterComplete":3,"coinAmount":2000},
    {"chapterComplete":5,"coinAmount":3000},{"chapterComplete":3,"coinAmount":9999}]}],
  "dailyRewards":[{"advAmount":2,"advId":"DailyReward_Coin","rewards":[
    {"chapterComplete":0,"commonReward":{"type":1,"paramA":100},"extraCriticalTimes":2}]}]})";

class MgrShopTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        TestSupport::WriteAsset(root, "Config/Shop.json", kShopTable);
        UseAssets(root);
        // Creation falls at midnight, so the offsets passed to At are also times of day: 6 * 3600
        // is 06:00, one hour after the daily refresh.
        MgrRoot::getInstance()->dataRoot->createTime = T;
    }
    static std::optional<MgrData::SaveDataImpl<MgrShop::DataShop>> Saved()
    {
        return MgrData::LoadData<MgrData::SaveDataImpl<MgrShop::DataShop>>(MgrShop::DataSaveTag);
    }
    void At(int32_t offset) { clock->Set(static_cast<double>(T) + offset); }

    static constexpr int32_t T = 1767225600; // 2026-01-01 00:00 UTC
    std::filesystem::path root;
    MgrShop& shop = *MgrShop::getInstance();
};

TEST_F(MgrShopTest, ADailyChestOpensItsVideosUntilTheNextRefresh)
{
    const MgrShop::BaoxiangTemplate& chest = *shop.GetBaoxiangTemplate(1);
    // The table gives this chest id 9, but it is found and numbered by its place in the list,
    // counted from 1.
    EXPECT_EQ(chest.id, 1);
    At(6 * 3600);
    for (int left : {3, 2, 1}) {
        EXPECT_EQ(shop.GetBaoxiangAdvAmount(chest), left);
        shop.CostBaoxiangAdvAmount(chest);
    }
    EXPECT_EQ(shop.GetBaoxiangAdvAmount(chest), 0);
    // It is 06:00 and today's 05:00 has passed, so the next refresh is 05:00 tomorrow. The opens
    // come back at exactly that second, not one second earlier.
    EXPECT_EQ(shop.GetBaoxiangAdvNextRefreshTime(chest), T + 86400 + 5 * 3600);
    At(86400 + 5 * 3600 - 1);
    EXPECT_EQ(shop.GetBaoxiangAdvAmount(chest), 0);
    At(86400 + 5 * 3600);
    EXPECT_EQ(shop.GetBaoxiangAdvAmount(chest), 3);
}

TEST_F(MgrShopTest, ATimedChestCountsItsPeriodsFromTheAccountsCreation)
{
    const MgrShop::BaoxiangTemplate& chest = *shop.GetBaoxiangTemplate(2);
    At(100);
    EXPECT_EQ(shop.GetBaoxiangAdvAmount(chest), 1);
    EXPECT_EQ(shop.GetBaoxiangAdvNextRefreshTime(chest), T + 3600);
    shop.CostBaoxiangAdvAmount(chest);
    // Spending the only open starts a full period from the moment of use: 100 + 7200 = 7300. The
    // end of the first period at 3600 no longer counts.
    EXPECT_EQ(shop.GetDataShopBaoxiang(2)->refreshTime, T + 7300);
    At(7299);
    EXPECT_EQ(shop.GetBaoxiangAdvAmount(chest), 0);
    At(7300);
    EXPECT_EQ(shop.GetBaoxiangAdvAmount(chest), 1);
}

TEST_F(MgrShopTest, ATimedChestFirstUsedAfterItsFirstPeriodMovesItsEndTwice)
{
    const MgrShop::BaoxiangTemplate& chest = *shop.GetBaoxiangTemplate(2);
    At(4000);
    EXPECT_EQ(shop.GetBaoxiangAdvAmount(chest), 1);
    shop.CostBaoxiangAdvAmount(chest);
    // The record counts opens used, not opens left, so 1 here means that the chest's single open
    // is spent.
    EXPECT_EQ(shop.GetDataShopBaoxiang(2)->advAmount, 1);
    // T + 3600 + 7200, then moved on by the exhausted opens.
    EXPECT_EQ(shop.GetDataShopBaoxiang(2)->refreshTime, T + 18000);
}

TEST_F(MgrShopTest, DailyRewardsTakeFreeFirstAndEveryThirdTakeIsCritical)
{
    const MgrShop::DailyRewardTemplate& reward = *shop.GetDailyRewardTemplate(1);
    At(6 * 3600);
    EXPECT_EQ(shop.GetDailyRewardLeftAmount(reward), 3);
    std::vector<bool> critical;
    for (int take = 0; take < 3; ++take) {
        // The question must come before the cost, because the cost moves the sequence on to the
        // next take.
        critical.push_back(shop.IsDailyRewardOnCritical(reward));
        shop.CostDailyRewardAdvAmount(reward);
    }
    // These two getters return takes used, while the left amount returns what remains: 1 + 2 used
    // out of 3 leaves 0.
    EXPECT_EQ(shop.GetDailyRewardFreeAmount(reward), 1);
    EXPECT_EQ(shop.GetDailyRewardAdvAmount(reward), 2);
    EXPECT_EQ(shop.GetDailyRewardLeftAmount(reward), 0);
    EXPECT_EQ(shop.GetDailyRewardAdvNextRefreshTime(reward), T + 86400 + 5 * 3600);
    // The next day the counts start over but the critical sequence goes on.
    At(86400 + 6 * 3600);
    EXPECT_EQ(shop.GetDailyRewardLeftAmount(reward), 3);
    for (int take = 0; take < 3; ++take) {
        critical.push_back(shop.IsDailyRewardOnCritical(reward));
        shop.CostDailyRewardAdvAmount(reward);
    }
    EXPECT_EQ(critical, (std::vector<bool>{false, false, true, false, false, true}));
    Frames(1);
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->saveObj.dailyRewards->at(0).advAmount, 2);
}

TEST_F(MgrShopTest, CoinPacksFollowTheCompletedChapters)
{
    const MgrShop::CoinTemplate& pack = *shop.GetCoinTemplate(1);
    EXPECT_EQ(pack.GetCoinAmount(), 1000);
    MgrChapter& chapters = *MgrChapter::getInstance();
    chapters.SetChapterMissionComplete(1, 3);
    chapters.SetChapterMissionComplete(2, 2);
    chapters.SetChapterMissionComplete(3, 4);
    // Tiers 3 and 3: the first.
    EXPECT_EQ(pack.GetCoinAmount(), 2000);
    EXPECT_EQ(shop.GetCoinTemplate(2), nullptr);
}

TEST_F(MgrShopTest, ChestKeysFromRewardsReachTheShop)
{
    // The drop's first parameter is the chest id and the second is the number of keys.
    ExtraDropMgr::ApplyGameCommonDrop(ExtraDropInstance::Create(ExtraDropInstance::Tp_BaoxiangKey, 2, 1, 0));
    EXPECT_EQ(shop.GetBaoxiangKeyAmount(2), 1);
    EXPECT_FALSE(shop.IsBaoxiangKeyEnough(2, 2));
    shop.AddBaoxiangKey(2, 3);
    shop.CostBaoxiangKey(2, 2);
    shop.CostBaoxiangKey(5, 1);
    EXPECT_EQ(shop.GetBaoxiangKeyAmount(2), 2);
    // Spending keys of a chest that has none neither goes below zero nor creates an entry, so the
    // saved list below has only chest 2.
    EXPECT_EQ(shop.GetBaoxiangKeyAmount(5), 0);
    Frames(1);
    ASSERT_TRUE(Saved().has_value());
    ASSERT_EQ(Saved()->saveObj.baoxiangKeys->size(), 1u);
    // 1 from the drop + 3 added - 2 spent = 2.
    EXPECT_EQ(Saved()->saveObj.baoxiangKeys->at(0).value, 2);
}

TEST_F(MgrShopTest, ASavedRecordGrowsWithTheTable)
{
    MgrShop::DataShop saved;
    saved.boaxiangs = {{2, T}};
    TestSupport::SaveRecord(MgrShop::DataSaveTag, saved);
    ASSERT_NE(shop.GetDataShopBaoxiang(2), nullptr);
    // Saved entries are matched to chests by position. The one saved entry keeps its 2 used opens
    // for chest 1, and chest 2 gets a new entry with none used.
    EXPECT_EQ(shop.GetDataShopBaoxiang(1)->advAmount, 2);
    EXPECT_EQ(shop.GetDataShopBaoxiang(2)->advAmount, 0);
    Frames(1);
    EXPECT_EQ(Saved()->saveObj.boaxiangs->size(), 2u);
    EXPECT_EQ(Saved()->saveObj.dailyRewards->size(), 1u);
}

} // namespace
