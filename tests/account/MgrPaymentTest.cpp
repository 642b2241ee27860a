#include "account/MgrData.h"
#include "account/MgrPayment.h"
#include "account/MgrRoot.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "engine/Application.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/SdkService.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <string>
#include <vector>

using namespace Game;
using Engine::Application;
using History = MgrPayment::PaymentData;

namespace {

class MgrPaymentTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        TestSupport::WriteAsset(root, "Config/PayDiamond.json",
            R"({"cfgs":[{"payId":"quarnel.80gems.new","payCost":"0.99","firstKeyId":201,"rewardDiamond":80}]})");
        TestSupport::WriteAsset(root, "Config/DailyGift.json", R"({"tmpls":[{"buyType":2,
            "buyParam":"quarnel.dailypack.goldgrowth.new","rewards":[{"chapterComplete":0,"drop":{"configPath":"Config/Coin","dropId":1}}]}]})");
        TestSupport::WriteAsset(root, "Config/Coin.json", R"({"configs":[{"id":1,"dropType":1,"dropParamA":70}]})");
        UseAssets(root);
        Application::SetSetting("sdk.store.catalog", Engine::Json::parse(R"([
            {"id":"quarnel.80gems.new","title":"80 Gems","currency":"USD","price":0.99},
            {"id":"quarnel.test.new","title":"Test","currency":"USD","price":1.99},
            {"id":"quarnel.dailypack.goldgrowth.new","title":"Pack","currency":"USD","price":0.99}])"));
        QV::QvMain::Get<QV::SdkService>().SetUserId("player");
    }

    static std::vector<MgrPayment::PaymentHistroy> SavedHistory(int file)
    {
        const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<History>>(MgrPayment::DataSaveTag + std::to_string(file));
        return saved && saved->saveObj.histroys ? *saved->saveObj.histroys : std::vector<MgrPayment::PaymentHistroy>{};
    }
    static void WriteHistory(int file, int first, int count)
    {
        History history;
        history.histroys.emplace();
        for (int i = 0; i < count; ++i) {
            history.histroys->push_back({"O" + std::to_string(first + i), "quarnel.80gems.new"});
        }
        TestSupport::SaveRecord(MgrPayment::DataSaveTag + std::to_string(file), history);
    }
    static int Diamonds() { return MgrRoot::getInstance()->dataRoot->diamond; }

    std::filesystem::path root;
};

TEST_F(MgrPaymentTest, AnOrderIsBookedOnceAcrossTwoDeliveriesUnderItsCurrentProductId)
{
    MgrPayment& pay = *MgrPayment::getInstance();
    // The older id of the 80-gem pack; its first purchase doubles.
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems", true, "T1"));
    EXPECT_EQ(Diamonds(), 160);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 1);
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "T1"));
    EXPECT_EQ(Diamonds(), 160);
    EXPECT_TRUE(log.Contains("Payment duplicate orderId T1"));
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "T2"));
    EXPECT_EQ(Diamonds(), 240);
    Frames(1);
    const auto history = SavedHistory(0);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].orderId, "T1");
    EXPECT_EQ(history[0].payId, "quarnel.80gems.new");
}

TEST_F(MgrPaymentTest, APurchaseWithoutARoutineStaysPendingUntilItsRoutineExists)
{
    MgrPayment& pay = *MgrPayment::getInstance();
    int granted = 0;
    EXPECT_FALSE(pay._onPayResult("quarnel.test", true, "T7"));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "payment quarnel.test no reward func"));
    EXPECT_FALSE(pay._isPayRewarded("T7"));
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 0);

    pay.RegisterPayRewardFunc("quarnel.test", [&granted](const std::string&) { ++granted; });
    EXPECT_TRUE(pay._onPayResult("quarnel.test", true, "T7"));
    EXPECT_TRUE(pay._onPayResult("quarnel.test", true, "T7"));
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(pay._isPayRewarded("T7"));
}

TEST_F(MgrPaymentTest, APurchaseThroughTheStoreRunsItsCompletionOnceGranted)
{
    MgrPayment& pay = *MgrPayment::getInstance();
    int completed = 0;
    int second = 0;
    pay.DoPay("quarnel.80gems.new", [&completed] { ++completed; });
    pay.DoPay("quarnel.80gems.new", [&second] { ++second; });
    Seconds(1.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Diamonds(), 160);
    EXPECT_FALSE(pay.waitPayId().has_value());

    // A cancelled purchase ends the wait without its completion.
    Application::SetSetting("sdk.store.purchaseResult", "cancel");
    pay.DoPay("quarnel.80gems.new", [&completed] { ++completed; });
    Seconds(1.1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(pay.waitPayId().has_value());
}

TEST_F(MgrPaymentTest, HistoryFilesHoldFortyOrdersEach)
{
    WriteHistory(0, 0, 40);
    WriteHistory(1, 40, 3);
    MgrRoot::getInstance()->dataRoot->paymentTimes = 43;
    MgrPayment& pay = *MgrPayment::getInstance();
    EXPECT_TRUE(pay._isPayRewarded("O0"));
    EXPECT_TRUE(pay._isPayRewarded("O42"));
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N1"));
    Frames(1);
    EXPECT_EQ(SavedHistory(0).size(), 40u);
    ASSERT_EQ(SavedHistory(1).size(), 4u);
    EXPECT_EQ(SavedHistory(1).back().orderId, "N1");
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 44);
}

TEST_F(MgrPaymentTest, TheFortyFirstOrderStartsTheNextFile)
{
    WriteHistory(0, 0, 39);
    MgrRoot::getInstance()->dataRoot->paymentTimes = 39;
    MgrPayment& pay = *MgrPayment::getInstance();
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N40"));
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N41"));
    Frames(1);
    EXPECT_EQ(SavedHistory(0).size(), 40u);
    ASSERT_EQ(SavedHistory(1).size(), 1u);
    EXPECT_EQ(SavedHistory(1)[0].orderId, "N41");
}

TEST_F(MgrPaymentTest, AnAccountCountingMoreOrdersThanItsHistoryGrantsOnlyPastThatCount)
{
    WriteHistory(0, 0, 3);
    MgrRoot::getInstance()->dataRoot->paymentTimes = 5;
    MgrPayment& pay = *MgrPayment::getInstance();
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N4"));
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N5"));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(log.Contains("Payment _addPayHistroy failed histroy amount 4/5"));
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N6"));
    EXPECT_EQ(Diamonds(), 160);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 6);
}

TEST_F(MgrPaymentTest, ADailyPackIsGrantedOnceADayAndNotSoldAgainThatDay)
{
    MgrPayment& pay = *MgrPayment::getInstance();
    int completed = 0;
    pay.DoPay("quarnel.dailypack.goldgrowth.new", [&completed] { ++completed; });
    Seconds(1.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->coin, 70);
    EXPECT_TRUE(MgrPayment::IsPayAlreadyOwned("quarnel.dailypack.goldgrowth.new"));
    // Refused before the store is asked: nothing is awaited, nothing charged.
    pay.DoPay("quarnel.dailypack.goldgrowth.new", [&completed] { ++completed; });
    EXPECT_FALSE(pay.waitPayId().has_value());
    Seconds(1.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->coin, 70);
    EXPECT_FALSE(MgrPayment::IsPayAlreadyOwned("quarnel.80gems.new"));
}

TEST_F(MgrPaymentTest, AnOrderWithNothingToGrantIsNeitherRecordedNorCounted)
{
    TestSupport::WriteAsset(root, "Config/TimeLimitGift.json", R"({"tmpls":[{"id":1,"name":"G","lastTime":600,
        "buyType":2,"buyParam":"quarnel.timelimitgift.equip1.new","drop":{"configPath":"Config/Coin","dropId":1}}]})");
    MgrTimeLimitGift::getInstance()->SetSelled(1);
    MgrPayment& pay = *MgrPayment::getInstance();
    // A pack without a row in the diamond table, then a gift already sold.
    for (const char* id : {"quarnel.500gems.new", "quarnel.timelimitgift.equip1.new"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(pay._onPayResult(id, true, std::string("R_") + id));
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, std::string("payment ") + id + " order R_" + id +
            " refused: nothing to grant"));
        EXPECT_FALSE(pay._isPayRewarded(std::string("R_") + id));
    }
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 0);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->coin, 0);
}

} // namespace
