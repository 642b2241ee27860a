/*
 * Checks the daily gifts: sale marks that last until the 05:00 refresh, and reward tiers picked by
 * chapter progress. The clock starts one minute before the refresh, so a small step crosses into a
 * new day. Sales sit as bits in one saved record, whose day is compared with the clock on reading
 * and which is cleared on the first write of a new day.
 */
#include "account/MgrData.h"
#include "progression/MgrChapter.h"
#include "progression/gift/MgrDailyGift.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

using namespace Game;
using Gift = MgrDailyGift::DailyGiftRewardTemplate;

namespace {

class MgrDailyGiftTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        // The index 9 is replaced by the position 0. Chapter 3 is listed twice in the first gift
        // to show which of two equal tiers wins.
        TestSupport::WriteAsset(root, "Config/DailyGift.json", R"({"tmpls":[
            {"index":9,"buyType":1,"buyParam":"quarnel.dailypack.goldgrowth.new","rewards":[
              {"chapterComplete":0,"drop":{"dropId":1}},{"chapterComplete":3,"drop":{"dropId":2}},
              {"chapterComplete":3,"drop":{"dropId":3}},{"chapterComplete":9,"drop":{"dropId":4}}]},
            {"buyType":2,"buyParam":"quarnel.dailypack.goldgrowth.new","rewards":[{"chapterComplete":1,"drop":{"dropId":5}}]}]})");
        UseAssets(root);
        clock->Set(1767243540.0); // 2026-01-01 04:59 UTC
    }
    std::filesystem::path root;
    MgrDailyGift& gifts = *MgrDailyGift::getInstance();
};

TEST_F(MgrDailyGiftTest, AGiftBoughtBeforeTheRefreshReadsAsNotBoughtAfterIt)
{
    EXPECT_FALSE(gifts.IsDailyGiftSelled(0));
    EXPECT_FALSE(gifts.IsDoted());
    gifts.SetDailyGiftSelled(1);
    gifts.SetDoted();
    EXPECT_TRUE(gifts.IsDailyGiftSelled(1));
    EXPECT_FALSE(gifts.IsDailyGiftSelled(0));
    EXPECT_TRUE(gifts.IsDoted());
    clock->Advance(60); // 05:00
    EXPECT_FALSE(gifts.IsDailyGiftSelled(1));
    EXPECT_FALSE(gifts.IsDoted());
    Frames(1);
    // Reading does not reset the record: the old day's bit stays until the next write.
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrDailyGift::DailyGiftData>>(MgrDailyGift::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    // Gift 1 is bit 1, so the stored value is 1 << 1 = 2.
    EXPECT_EQ(saved->saveObj.dailySelled, 2);
    // The first sale of the new day clears the old marks before setting its own, so neither gift 1
    // nor the dot comes back.
    gifts.SetDailyGiftSelled(0);
    EXPECT_FALSE(gifts.IsDailyGiftSelled(1));
    EXPECT_TRUE(gifts.IsDailyGiftSelled(0));
    EXPECT_FALSE(gifts.IsDoted());
}

TEST_F(MgrDailyGiftTest, TiersFollowTheHighestCompletedChapterAndPaymentsFindTheirGift)
{
    const Gift& first = gifts.GetDailyGiftTmpls().at(0);
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.CaculateDailyGiftReward()->drop.dropId, 1);
    MgrChapter& chapters = *MgrChapter::getInstance();
    chapters.SetChapterMissionComplete(1, 3);
    chapters.SetChapterMissionComplete(2, 2);
    chapters.SetChapterMissionComplete(3, 4);
    // Tiers 3 and 3: the first.
    EXPECT_EQ(first.CaculateDailyGiftReward()->drop.dropId, 2);

    // The video gift shares the product id; only the payment gift answers to it.
    const Gift* paid = gifts.GetDailyGiftTmpl("quarnel.dailypack.goldgrowth.new");
    // Both gifts carry this product id, and the lookup must pass over the one with buyType 1 at
    // position 0.
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->index, 1);
    EXPECT_EQ(gifts.GetDailyGiftTmpl("DailyPack_Supply"), nullptr);
}

TEST_F(MgrDailyGiftTest, AClockSetBackAcrossTheRefreshStartsNoNewDay)
{
    clock->Advance(3600); // 05:59
    gifts.SetDailyGiftSelled(0);
    EXPECT_TRUE(gifts.IsDailyGiftSelled(0));
    clock->Advance(-7200); // 03:59, the day before
    // The clock now lies in an earlier refresh day than the sale. Treating any different day as
    // new would put the gift on sale again.
    EXPECT_TRUE(gifts.IsDailyGiftSelled(0));
    clock->Advance(86400 + 7200); // 05:59 the next day, past the refresh after the sale
    EXPECT_FALSE(gifts.IsDailyGiftSelled(0));
}

TEST_F(MgrDailyGiftTest, AllTiersAboveTheProgressGiveNone)
{
    // The sole tier needs chapter 1 and no chapter is complete, so callers must expect null.
    EXPECT_EQ(gifts.GetDailyGiftTmpls().at(1).CaculateDailyGiftReward(), nullptr);
}

} // namespace
