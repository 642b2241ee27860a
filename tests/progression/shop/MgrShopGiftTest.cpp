/*
 * Checks how pay gifts go from offered to bought to taken, on a small gift table written to disk
 * for each test. The tests act on the shared gift manager, then read its current list, its commit
 * tick and its saved record. Login days are driven through the clock, and a broken table is seen
 * through the log and the quit flag.
 */
#include "account/MgrData.h"
#include "account/MgrServer.h"
#include "engine/Application.h"
#include "progression/shop/MgrShopGift.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <vector>

using namespace Game;
using Gift = MgrShopGift::PayGiftTemplate;

namespace {

// Chains [1, 2, 3] and [10]; gift 10 is the value bundle, gift 2 needs 3 login days.
constexpr const char* kGifts = R"({"tmpls":[
  {"id":1,"pId":0,"payType":2,"payValue":1},
  {"id":10,"pId":0,"payType":1,"payParam":"quarnel.supervaluebundles.new"},
  {"id":2,"pId":1,"payType":2,"payValue":3},
  {"id":3,"pId":2,"payType":1,"payParam":"quarnel.other.new"}]})";

class MgrShopGiftTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        TestSupport::WriteAsset(root, "Config/PayGift.json", kGifts);
        // The gift table is read on first use, not here: the last test overwrites PayGift.json
        // after this call and still gets the new content.
        UseAssets(root);
    }
    std::vector<int> Current()
    {
        std::vector<const Gift*> list;
        gifts.CaculateCurrentPayGiftTemplate(&list);
        std::vector<int> ids;
        for (const Gift* gift : list) {
            ids.push_back(gift->id);
        }
        return ids;
    }

    std::filesystem::path root;
    MgrShopGift& gifts = *MgrShopGift::getInstance();
};

TEST_F(MgrShopGiftTest, EachChainOffersItsFirstGiftNotYetTaken)
{
    EXPECT_EQ(Current(), (std::vector<int>{1, 10}));
    gifts.SetPayGiftTemplateRewarded(1);
    // Gift 2 follows as soon as gift 1 is taken. No login days are added first, so its condition
    // of 3 days does not keep it off the list.
    EXPECT_EQ(Current(), (std::vector<int>{2, 10}));
    // Bought but not taken: still current.
    gifts.DoPayGiftReward(gifts.GetPayGiftTemplate("quarnel.supervaluebundles.new"));
    EXPECT_TRUE(gifts.IsPayGiftTemplateSelled(10));
    EXPECT_FALSE(gifts.IsPayGiftTemplateRewarded(10));
    EXPECT_EQ(Current(), (std::vector<int>{2, 10}));
    for (int id : {2, 3, 10}) {
        gifts.SetPayGiftTemplateRewarded(id);
    }
    EXPECT_TRUE(Current().empty());
    // With both chains used up the result is false, and a caller that wants only this answer may
    // pass null.
    EXPECT_FALSE(gifts.CaculateCurrentPayGiftTemplate(nullptr));
}

TEST_F(MgrShopGiftTest, APurchaseIsRecordedOnceAndCommitted)
{
    EXPECT_EQ(gifts.GetPayGiftTemplate("quarnel.unknown.new"), nullptr);
    gifts.DoPayGiftReward(nullptr);
    const Gift* bundle = gifts.GetPayGiftTemplate("quarnel.supervaluebundles.new");
    ASSERT_NE(bundle, nullptr);
    gifts.DoPayGiftReward(bundle);
    // The commit carried the record's change.
    const MgrServerCommit& commits = MgrServer::getInstance()->commitMgr();
    const int committed = commits.GetRunDataTick(MgrShopGift::DataSaveTag);
    EXPECT_GE(committed, 1);
    gifts.DoPayGiftReward(bundle);
    // Buying the same gift again leaves the tick unchanged, and the record below still holds a
    // single entry.
    EXPECT_EQ(commits.GetRunDataTick(MgrShopGift::DataSaveTag), committed);
    Frames(1);
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrShopGift::DataShopGift>>(MgrShopGift::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->saveObj.gifts->size(), 1u);
    EXPECT_EQ(saved->saveObj.gifts->at(0).id, 10);
    EXPECT_FALSE(saved->saveObj.gifts->at(0).rewarded);
}

TEST_F(MgrShopGiftTest, LoginDaysCountOncePerRefreshDay)
{
    clock->Set(1767243540.0); // 2026-01-01 04:59 UTC
    EXPECT_EQ(gifts.dataShopGift()->loginDayCount, 1);
    EXPECT_EQ(gifts.dataShopGift()->loginDayCount, 1);
    clock->Advance(120); // 05:01
    // The day turns at 05:00, so the two minutes from 04:59 to 05:01 count a second day on the
    // same date.
    EXPECT_EQ(gifts.dataShopGift()->loginDayCount, 2);
    clock->Advance(86400 * 3); // days not used are not counted
    EXPECT_EQ(gifts.dataShopGift()->loginDayCount, 3);
}

TEST_F(MgrShopGiftTest, AGiftNamingAMissingPredecessorQuitsTheGame)
{
    TestSupport::WriteAsset(root, "Config/PayGift.json", R"({"tmpls":[{"id":1,"pId":0},{"id":2,"pId":7}]})");
    // No entry has id 7, so the whole table is refused, gift 1 included.
    EXPECT_EQ(gifts.payGiftCfg(), nullptr);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "PayGift pId 7 on tmpl 2 not exist"));
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_EQ(Engine::Application::exitCode(), 1);
}

} // namespace
