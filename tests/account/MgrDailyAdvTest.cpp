/*
 * Checks how daily quotas are spent, refreshed and read from odd saved data. SetUp writes two of
 * them, id 1 with 2 uses a day and id 7 with 1. Tests spend through CostDailyAdvAmount, whose
 * second argument delays the saving, and compare GetDailyAdvAmount with the stored record that
 * Saved loads. Moving the clock takes them across the 05:00 refresh.
 */
#include "account/MgrDailyAdv.h"
#include "account/MgrData.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

using namespace Game;
using Save = MgrDailyAdv::DailyAdvDataSave;

namespace {

class MgrDailyAdvTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const std::filesystem::path root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        TestSupport::WriteAsset(root, "Config/DailyAdv.json", R"({"tmpls":[{"id":1,"dailyAmount":2},{"id":7,"dailyAmount":1}]})");
        UseAssets(root);
    }
    static std::optional<MgrData::SaveDataImpl<Save>> Saved()
    {
        return MgrData::LoadData<MgrData::SaveDataImpl<Save>>(MgrDailyAdv::DataSaveTag);
    }
    MgrDailyAdv& quotas = *MgrDailyAdv::getInstance();
};

TEST_F(MgrDailyAdvTest, SavedAndDelayedUsesCountUntilTheNextLocalDay)
{
    // 2026-01-01 00:00 UTC is before the 05:00 refresh: the day began on Dec 31 at 05:00.
    EXPECT_EQ(quotas.GetDailyAdvAmount(1), 2);
    // One saved use and one delayed use both count at once, 2 - 2 = 0, but only the first reaches
    // the record, which is why usedCount is 1 below.
    quotas.CostDailyAdvAmount(1, false);
    quotas.CostDailyAdvAmount(1, true);
    EXPECT_EQ(quotas.GetDailyAdvAmount(1), 0);
    EXPECT_FALSE(quotas.IsDailyAdvHasAmount(1));
    // Exhausted: nothing changes, saved or delayed.
    quotas.CostDailyAdvAmount(1, false);
    quotas.CostDailyAdvAmount(1, true);
    Frames(1);
    ASSERT_TRUE(Saved().has_value());
    ASSERT_EQ(Saved()->saveObj.usedDatas->size(), 1u);
    EXPECT_EQ(Saved()->saveObj.usedDatas->at(0).usedCount, 1);

    clock->Advance(4 * 3600 + 3599); // 04:59:59
    EXPECT_EQ(quotas.GetDailyAdvAmount(1), 0);
    clock->Advance(1); // 05:00, the next refresh day
    EXPECT_EQ(quotas.GetDailyAdvAmount(1), 2);
    // The delayed use went with the old day: committing now writes nothing.
    quotas.CommitDailyAdv();
    EXPECT_EQ(quotas.GetDailyAdvAmount(1), 2);
    Frames(1);
    EXPECT_TRUE(Saved()->saveObj.usedDatas->empty());
    // The clock has not moved since 05:00, so the stored time is the moment the new day began.
    EXPECT_EQ(Saved()->saveObj.refreshTime, static_cast<int>(clock->UnixSeconds()));
}

TEST_F(MgrDailyAdvTest, AClockSetBackAcrossTheRefreshStartsNoNewDay)
{
    clock->Advance(6 * 3600); // 06:00, after the refresh
    quotas.CostDailyAdvAmount(7, false);
    EXPECT_EQ(quotas.GetDailyAdvAmount(7), 0);
    clock->Advance(-2 * 3600); // 04:00, back before it
    // The day already begun stays in force, so the use remains spent.
    EXPECT_EQ(quotas.GetDailyAdvAmount(7), 0);
    clock->Advance(25 * 3600); // 05:00 the next day
    EXPECT_EQ(quotas.GetDailyAdvAmount(7), 1);
}

TEST_F(MgrDailyAdvTest, UnknownQuotasAndOutOfRangeSavedCounts)
{
    Save save;
    // Dated now, so the counts belong to the current day and no refresh clears them before they
    // are read.
    save.refreshTime = static_cast<int>(clock->UnixSeconds());
    // Taken as it stands, the first count would make 2 + 2147483647, which does not fit an int.
    save.usedDatas = {{1, -2147483647}, {7, 2147483647}};
    TestSupport::SaveRecord(MgrDailyAdv::DataSaveTag, save);

    EXPECT_EQ(quotas.GetDailyAdvTemplate(3), nullptr);
    EXPECT_EQ(quotas.GetDailyAdvAmount(3), 0);
    quotas.CostDailyAdvAmount(3, false);
    EXPECT_EQ(quotas.GetDailyAdvAmount(3), 0);
    // A negative count is no refund; a huge one leaves none, without overflowing.
    EXPECT_EQ(quotas.GetDailyAdvAmount(1), 2);
    // The amount may fall below zero, here to -2147483646, and IsDailyAdvHasAmount must still say
    // no.
    EXPECT_EQ(quotas.GetDailyAdvAmount(7), 1 - 2147483647);
    EXPECT_FALSE(quotas.IsDailyAdvHasAmount(7));
}

} // namespace
