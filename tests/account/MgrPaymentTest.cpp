/*
 * Drives the payment manager from both of its ends, with store results handed straight to
 * _onPayResult and with purchases made through DoPay against the local store. What counts is the
 * effect on the account: diamonds, coin, the paymentTimes counter and the numbered history files.
 * Order ids tie these together, since an order that is granted is also recorded and counted, and
 * one that cannot be granted answers false. The history reaches the disk with a frame, so the
 * tests run one before they read a file back. Cases with a damaged history play the first run in a
 * child process and then act as the restarted game.
 */
#include "account/MgrData.h"
#include "account/MgrPayment.h"
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "framework/config/ConnectUtil.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "progression/shop/MgrShopGift.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/SdkService.h"
#include "support/AssetFiles.h"
#include "support/ContentTest.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace Game;
using Engine::Application;
using History = MgrPayment::PaymentData;

namespace {

class MgrPaymentTest : public TestSupport::EngineTest {
protected:
    // The fixture's tables live under the save folder of the test, in root. A test that needs a
    // further table writes it to the same root before it first uses the manager concerned, as the
    // gift tests below do.
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        // The one row of the diamond table: 80 diamonds for the 80-gem pack. The first purchase
        // doubles, so the totals expected below run 160 after one order, 240 after two and 400
        // after four.
        TestSupport::WriteAsset(root, "Config/PayDiamond.json",
            R"({"cfgs":[{"payId":"quarnel.80gems.new","payCost":"0.99","firstKeyId":201,"rewardDiamond":80}]})");
        // The daily pack's reward points at drop 1 of Config/Coin, written next, whose dropParamA
        // is 70. A granted pack therefore shows as 70 coins.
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

    // Reads the file on disk and not the manager's memory, so it shows only what has been saved. A
    // record that is absent, or has no order list, gives an empty vector, and a size check then
    // fails in place of a bad access.
    static std::vector<MgrPayment::PaymentHistroy> SavedHistory(int file)
    {
        const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<History>>(MgrPayment::DataSaveTag + std::to_string(file));
        return saved && saved->saveObj.histroys ? *saved->saveObj.histroys : std::vector<MgrPayment::PaymentHistroy>{};
    }
    // Order ids run on from first: WriteHistory(1, 40, 3) puts O40, O41 and O42 into file 1. The
    // callers do this before they fetch the manager, so the orders are on disk by then.
    static void WriteHistory(int file, int first, int count)
    {
        History history;
        // The list is optional and has to exist before anything is pushed through it. With a count
        // of 0 this leaves an empty list, not a missing one.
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
    // The second delivery answers true although it grants nothing, because the order is settled.
    // False is the answer for an order that stays pending.
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "T1"));
    EXPECT_EQ(Diamonds(), 160);
    EXPECT_TRUE(log.Contains("Payment duplicate orderId T1"));
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "T2"));
    // T2 is a new order, but the doubling went with T1: 160 + 80 = 240.
    EXPECT_EQ(Diamonds(), 240);
    Frames(1);
    const auto history = SavedHistory(0);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].orderId, "T1");
    // T1 came in under the older id and is stored under the current one, so the history speaks of
    // one product only.
    EXPECT_EQ(history[0].payId, "quarnel.80gems.new");
}

TEST_F(MgrPaymentTest, APurchaseWithoutARoutineStaysPendingUntilItsRoutineExists)
{
    MgrPayment& pay = *MgrPayment::getInstance();
    int granted = 0;
    // No table and no routine covers this product. The order must be neither recorded nor counted,
    // or its next delivery would pass for a duplicate and the player would get nothing.
    EXPECT_FALSE(pay._onPayResult("quarnel.test", true, "T7"));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "payment quarnel.test no reward func"));
    EXPECT_FALSE(pay._isPayRewarded("T7"));
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 0);

    pay.RegisterPayRewardFunc("quarnel.test", [&granted](const std::string&) { ++granted; });
    EXPECT_TRUE(pay._onPayResult("quarnel.test", true, "T7"));
    // Third delivery of T7 and the second since the routine exists: it answers true without
    // running the routine again, so granted stays at 1.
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
    // Asked for while the first purchase is still awaited, so it is dropped: its completion does
    // not run, and the diamonds show one doubled purchase (160) where two would give 240.
    pay.DoPay("quarnel.80gems.new", [&second] { ++second; });
    // The local store answers after a delay, so time has to pass before the result can be checked.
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
    // Has to agree with the files, 40 + 3 = 43. A higher count would make the history look short
    // of orders and bring in the recovery tested further down.
    MgrRoot::getInstance()->dataRoot->paymentTimes = 43;
    MgrPayment& pay = *MgrPayment::getInstance();
    EXPECT_TRUE(pay._isPayRewarded("O0"));
    EXPECT_TRUE(pay._isPayRewarded("O42"));
    // This is the 44th order. With 40 to a file, 43 earlier orders leave it the fourth place in
    // file 1, and file 0 stays as it was.
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N1"));
    Frames(1);
    EXPECT_EQ(SavedHistory(0).size(), 40u);
    ASSERT_EQ(SavedHistory(1).size(), 4u);
    EXPECT_EQ(SavedHistory(1).back().orderId, "N1");
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 44);
}

// The boundary itself: N40 takes the last place in file 0 and N41 the first in file 1. Both arrive
// before a frame has run, so the one frame that follows has to leave both files on disk.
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

// A history that lost orders the account counts: what its set-aside copies still hold stays
// known, the rest is written off, and later purchases are granted again, also after a restart.
struct LostHistory {
    const char* name;
    // Missing writes no file at all, Cut writes an encoded record that breaks off inside an order,
    // and Unreadable writes text that ends before its first order.
    enum class File0 { Missing, Cut, Unreadable } file0;
    // Orders put into file 1, with ids from O40 on. With 0 the file is not written.
    int file1Orders;
    // What the account says it has bought. The gap between this and the orders still readable is
    // what recovery has to account for.
    int paymentTimes;
    // An order whose redelivery is still a duplicate.
    const char* known;
    // The two numbers add up to the orders missing from the files: 2 + 1 = 3 for the cut file, and
    // 43 - 3 = 40 where only file 1 can be read.
    const char* report;
};

// Found by GoogleTest through the parameter's namespace, so a failing case is shown by its name
// and not as raw bytes.
void PrintTo(const LostHistory& c, std::ostream* os) { *os << c.name; }

class MgrPaymentLostHistoryTest : public MgrPaymentTest, public ::testing::WithParamInterface<LostHistory> {
protected:
    // File 0 of orders O0..O2, cut inside the third.
    static std::string CutHistory()
    {
        MgrData::SaveDataImpl<History> envelope;
        envelope.saveObj.histroys.emplace();
        for (int i = 0; i < 3; ++i) {
            envelope.saveObj.histroys->push_back({"O" + std::to_string(i), "quarnel.80gems.new"});
        }
        envelope.dataVersion = MgrData::MgrDataVersion;
        const std::string plain = MgrData::JsonToText(Engine::Json(envelope));
        // The search gives the position of the third order's id, and the added 1 keeps just its
        // letter O. O0 and O1 are whole, the third breaks off inside a string, and so two orders
        // can be read again and one is lost.
        return "$" + ConnectUtil::base64encode(plain.substr(0, plain.find("O2") + 1));
    }
};

TEST_P(MgrPaymentLostHistoryTest, IsRecoveredWithoutGrantingAKnownOrderTwice)
{
    const LostHistory& c = GetParam();
    // The damage is met and repaired in a process of its own. The manager fetched after it starts
    // from the files that run left, which is what a restart looks like.
    ASSERT_TRUE(TestSupport::RunInChildProcess([&] {
        if (c.file0 != LostHistory::File0::Missing) {
            // The damaged file is written directly, without the save code, and a plain output
            // stream does not create folders.
            std::filesystem::create_directories(saveDir() / "data");
            std::ofstream(saveDir() / "data/payment0", std::ios::binary)
                << (c.file0 == LostHistory::File0::Cut ? CutHistory() : std::string("{\"saveObj\":"));
        }
        if (c.file1Orders > 0) {
            WriteHistory(1, 40, c.file1Orders);
        }
        MgrRoot::getInstance()->dataRoot->paymentTimes = c.paymentTimes;
        MgrPayment& pay = *MgrPayment::getInstance();
        EXPECT_FALSE(pay._isPayRewarded("N1"));
        if (c.known != nullptr) {
            EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, c.known));
            EXPECT_TRUE(log.Contains(std::string("Payment duplicate orderId ") + c.known));
        }
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, std::string("Payment history short of orders: ") + c.report));
        EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N1"));
        // N1 is the first purchase granted here and doubles. The known order delivered before it
        // must have added nothing.
        EXPECT_EQ(Diamonds(), 160);
        // Orders written off remain part of the count: in the cut case it goes from 3 to 4, not
        // back to the number of orders that can still be read.
        EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, c.paymentTimes + 1);
        Frames(1);
    }));
    MgrPayment& pay = *MgrPayment::getInstance();
    EXPECT_TRUE(pay._isPayRewarded("N1"));
    if (c.known != nullptr) {
        EXPECT_TRUE(pay._isPayRewarded(c.known));
    }
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N2"));
    // N2 brings the plain 80, so the mark of a used first purchase outlived the restart along with
    // the diamonds.
    EXPECT_EQ(Diamonds(), 160 + 80);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, c.paymentTimes + 2);
}

INSTANTIATE_TEST_SUITE_P(Files, MgrPaymentLostHistoryTest,
    ::testing::Values(
        LostHistory{"Missing", LostHistory::File0::Missing, 0, 3, nullptr, "0 read again from set-aside copies, 3 written off"},
        LostHistory{"Cut", LostHistory::File0::Cut, 0, 3, "O1", "2 read again from set-aside copies, 1 written off"},
        LostHistory{"UnreadableBeforeALaterFile", LostHistory::File0::Unreadable, 3, 43, "O41",
            "0 read again from set-aside copies, 40 written off"}),
    [](const ::testing::TestParamInfo<LostHistory>& info) { return std::string(info.param.name); });

// Counted as many orders as the history would hold with this one: the order is kept out of the
// history and left at the store, which delivers it again.
TEST_F(MgrPaymentTest, AnOrderTheHistoryRefusesStaysPendingAndIsGrantedWhenDeliveredAgain)
{
    MgrPayment& pay = *MgrPayment::getInstance();
    // Asked while the count is still 0, so the empty history agrees with the account. Setting the
    // count to 1 only afterwards creates a mismatch that the recovery of a short history has not
    // dealt with.
    EXPECT_FALSE(pay._isPayRewarded("N1"));
    MgrRoot::getInstance()->dataRoot->paymentTimes = 1;
    EXPECT_FALSE(pay._onPayResult("quarnel.80gems.new", true, "N1"));
    // The history would hold 1 order with N1, and the account already counts 1. An order fits only
    // when the count is one below the new size.
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "Payment _addPayHistroy failed histroy amount 1/1"));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "payment quarnel.80gems.new order N1 left pending: not recorded"));
    EXPECT_FALSE(pay._isPayRewarded("N1"));
    EXPECT_EQ(Diamonds(), 0);

    MgrRoot::getInstance()->dataRoot->paymentTimes = 0;
    EXPECT_TRUE(pay._onPayResult("quarnel.80gems.new", true, "N1"));
    // Still the doubled amount: the refused attempt did not use up the first purchase.
    EXPECT_EQ(Diamonds(), 160);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 1);
}

// The value bundle and the paid tier are had once: a second order for them has nothing to grant.
TEST_F(MgrPaymentTest, ASecondOrderForGoodsTheAccountOwnsIsNeitherRecordedNorCounted)
{
    TestSupport::WriteAsset(root, "Config/PayGift.json",
        R"({"tmpls":[{"id":10,"pId":0,"payType":1,"payParam":"quarnel.supervaluebundles.new"}]})");
    MgrPayment& pay = *MgrPayment::getInstance();
    int orders = 0;
    for (const std::string id : {MgrPayment::Pay_Gift1, MgrPayment::Pay_BuyBattlePass}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(pay._onPayResult(id, true, "A_" + id));
        ++orders;
        // A new order id, so this is no duplicate. It is refused because the goods are owned, and
        // answers false where a repeated order id would answer true.
        EXPECT_FALSE(pay._onPayResult(id, true, "B_" + id));
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "payment " + id + " order B_" + id + " refused: nothing to grant"));
        EXPECT_FALSE(pay._isPayRewarded("B_" + id));
        EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, orders);
    }
    EXPECT_TRUE(MgrShopGift::getInstance()->IsPayGiftTemplateSelled(10));
    EXPECT_TRUE(MgrBattlePass::getInstance()->battlePassData()->isVip);
}

// The local store's counter lost or damaged: its ids carry on after the orders the history knows.
TEST_F(MgrPaymentTest, ALostOrDamagedOrderCounterNeverGivesAKnownOrderIdAgain)
{
    MgrPayment& pay = *MgrPayment::getInstance();
    const std::filesystem::path counter = saveDir() / "store_transactions";
    pay.DoPay("quarnel.80gems.new", nullptr);
    Seconds(1.1);
    // Without the counter file a plain restart of the numbering would hand out LOCAL.1 again. That
    // order is in the history, so the paying player would get nothing.
    std::filesystem::remove(counter);
    pay.DoPay("quarnel.80gems.new", nullptr);
    Seconds(1.1);
    for (const char* damaged : {"", "-1"}) {
        SCOPED_TRACE(damaged);
        // The temporary stream closes at the end of the statement, so the damaged text is on disk
        // before the next purchase reads it.
        std::ofstream(counter, std::ios::trunc) << damaged;
        pay.DoPay("quarnel.80gems.new", nullptr);
        Seconds(1.1);
    }
    EXPECT_FALSE(log.Contains("Payment duplicate orderId"));
    for (const char* order : {"LOCAL.1", "LOCAL.2", "LOCAL.3", "LOCAL.4"}) {
        EXPECT_TRUE(log.Contains(std::string("Store purchase quarnel.80gems.new confirmed ") + order)) << order;
    }
    EXPECT_TRUE(std::filesystem::exists(saveDir() / "store_transactions.bad"));
    // The second damaged file gets a name of its own, so the copy set aside first is kept.
    EXPECT_TRUE(std::filesystem::exists(saveDir() / "store_transactions.bad1"));
    EXPECT_EQ(Diamonds(), 160 + 3 * 80);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->paymentTimes, 4);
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
    // A pack that was not bought here, for contrast: ownership is answered for the product asked
    // about.
    EXPECT_FALSE(MgrPayment::IsPayAlreadyOwned("quarnel.80gems.new"));
}

TEST_F(MgrPaymentTest, AnOrderWithNothingToGrantIsNeitherRecordedNorCounted)
{
    // Gift 1 would drop the same 70 coins as the daily pack, so a coin balance of 0 at the end
    // shows that the sold gift was not granted.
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
