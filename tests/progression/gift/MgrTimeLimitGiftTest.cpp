/*
 * Checks gifts that open on a condition and then run for a fixed time. Listing the active gifts is
 * also what opens them: the first listing with the condition met stores the start time, and later
 * listings need both the condition and time left. Purchases and guide marks are kept per gift as
 * well.
 */
#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <vector>

using namespace Game;

namespace {

// Gift 1 at account level 2 for an hour; gift 2 once hero 2 is owned; gift 3 at hero 1's star 2;
// gifts 4 and 5 have conditions that never hold.
constexpr const char* kGifts = R"({"tmpls":[
  {"id":1,"condType":1,"condParam":2,"lastTime":3600,"buyType":2,"buyParam":"quarnel.timelimitgift.equip1.new"},
  {"id":2,"condType":2,"condParam":2,"lastTime":3600},
  {"id":3,"condType":3,"condParam":1,"condValue":2,"lastTime":3600},
  {"id":4,"condType":4,"condParam":0,"lastTime":3600},
  {"id":5,"condType":0,"lastTime":3600}]})";

class MgrTimeLimitGiftTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        TestSupport::WriteAsset(root, "Config/TimeLimitGift.json", kGifts);
        UseAssets(root);
    }
    // Not a plain read: calling this can start a gift's time, so where a test calls it matters.
    std::vector<int> Open()
    {
        std::vector<int> ids;
        if (const auto open = gifts.CaculateActiveTimeLimitGift()) {
            // Having no open gift is reported as an absent value and not as an empty list.
            EXPECT_FALSE(open->empty());
            for (const auto& info : *open) {
                ids.push_back(info.tmplId);
            }
        }
        return ids;
    }
    std::filesystem::path root;
    MgrTimeLimitGift& gifts = *MgrTimeLimitGift::getInstance();
};

TEST_F(MgrTimeLimitGiftTest, AGiftOpensWhenFirstListedAndStaysOpenForItsTime)
{
    EXPECT_FALSE(gifts.CaculateActiveTimeLimitGift().has_value());
    MgrRoot::getInstance()->dataRoot->level = 2;
    const double t = clock->UnixSeconds();
    EXPECT_EQ(Open(), (std::vector<int>{1}));
    // The condition stops holding: not listed, but its time runs on.
    MgrRoot::getInstance()->dataRoot->level = 1;
    clock->Advance(1800);
    EXPECT_TRUE(Open().empty());
    MgrRoot::getInstance()->dataRoot->level = 2;
    clock->Set(t + 3600);
    // The last second is included: at t + 3600 the gift is open, one second later it is not.
    EXPECT_EQ(Open(), (std::vector<int>{1}));
    clock->Set(t + 3601);
    // Had the listing at t + 3600 restarted the time, the gift would still be open here.
    EXPECT_TRUE(Open().empty());
    Frames(1);
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrTimeLimitGift::TimeLimitGiftData>>(MgrTimeLimitGift::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->saveObj.infos->at(0).startTime, static_cast<int>(t));
}

TEST_F(MgrTimeLimitGiftTest, HeroConditionsAndPurchases)
{
    EXPECT_TRUE(Open().empty());
    MgrPlayer::getInstance()->OpenPlayer(MgrPlayer::CreatePlayerData(2));
    MgrPlayer::getInstance()->GetPlayerData(1)->star = 2;
    // Owning hero 2 meets gift 2, and star 2 of hero 1 meets gift 3. Gift 1 stays out because the
    // account level is untouched.
    EXPECT_EQ(Open(), (std::vector<int>{2, 3}));

    gifts.SetSelled(2);
    EXPECT_TRUE(gifts.IsTimeLimitGiftSelled(2));
    // Gift 2 still meets its condition and has time left; the sale alone takes it off the list.
    EXPECT_EQ(Open(), (std::vector<int>{3}));
    // Never listed: its record reads bought and guided.
    gifts.SetGuided(1);
    // Gift 1 was never opened, so the guide mark set above leaves no trace.
    EXPECT_FALSE(gifts.IsTimeLimitGiftGuided(1));
    // Selling, unlike guiding, works on a gift that was never listed.
    gifts.SetSelled(1);
    EXPECT_TRUE(gifts.IsTimeLimitGiftSelled(1));
    EXPECT_TRUE(gifts.IsTimeLimitGiftGuided(1));
    EXPECT_EQ(gifts.GetTimeLimitGiftTemplate(std::string("quarnel.timelimitgift.equip1.new"))->id, 1);
}

} // namespace
