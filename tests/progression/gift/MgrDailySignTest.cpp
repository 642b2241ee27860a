/*
 * Signs in day by day through tables of rewards, one table per turn. The saved record holds the
 * current turn and the days signed in it; finishing a turn's last day moves on to the next turn at
 * day 0. Sign() makes the results short enough to compare a whole run as one string.
 */
#include "account/MgrData.h"
#include "progression/gift/MgrDailySign.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <string>

using namespace Game;

namespace {

class MgrDailySignTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        // Turn 0 has three days, turn 1 two.
        TestSupport::WriteAsset(root, "Config/DailySign/0.json", R"({"tmpls":[{"name":"a"},{"name":"b"},{"name":"c"}]})");
        TestSupport::WriteAsset(root, "Config/DailySign/1.json", R"({"tmpls":[{"name":"d"},{"name":"e"}]})");
        UseAssets(root);
    }
    // The name of the day signed, "-" for none.
    std::string Sign()
    {
        const MgrDailySign::DailySignTemplate* day = sign.DoSign();
        // Name, turn and day: "b02" is day 2 of turn 0.
        return day != nullptr ? day->name + std::to_string(day->turnId) + std::to_string(day->id) : "-";
    }
    std::filesystem::path root;
    MgrDailySign& sign = *MgrDailySign::getInstance();
};

TEST_F(MgrDailySignTest, OneDayPerRefreshDayThroughTheTurnsUntilTheyEnd)
{
    std::string signed_;
    for (int day = 0; day < 7; ++day) {
        signed_ += Sign();
        signed_ += Sign(); // the same refresh day: nothing
        // Whole days keep the hour the same, so each step crosses a refresh; the step of three
        // days after c still leads to d.
        clock->Advance(86400 * (day == 2 ? 3 : 1)); // missed days are not made up
    }
    // Five days sign once and are refused once; the two days after them have no table and give two
    // dashes each.
    EXPECT_EQ(signed_, "a01-b02-c03-d11-e12-----");
    const MgrDailySign::DataDailySign& data = *sign.dataDailySign();
    EXPECT_EQ(data.tmplTurnId, 2);
    EXPECT_EQ(data.signDayCount, 0);
    Frames(1);
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrDailySign::DataDailySign>>(MgrDailySign::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->saveObj.tmplTurnId, 2);
}

TEST_F(MgrDailySignTest, ATurnTableThatAppearsLaterIsRead)
{
    MgrDailySign::DataDailySign record;
    record.tmplTurnId = 2;
    TestSupport::SaveRecord(MgrDailySign::DataSaveTag, record);
    // The failed lookup must not be remembered, or the table written next would go unseen.
    EXPECT_EQ(Sign(), "-");
    TestSupport::WriteAsset(root, "Config/DailySign/2.json", R"({"tmpls":[{"name":"f"}]})");
    EXPECT_EQ(Sign(), "f21");
    // Turn 2 has a single day, so signing it finishes the turn at once.
    EXPECT_EQ(sign.dataDailySign()->tmplTurnId, 3);
}

} // namespace
