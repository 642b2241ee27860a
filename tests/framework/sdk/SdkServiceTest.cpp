#include "framework/sdk/EditorSdk.h"
#include "framework/sdk/LocalAdMediationSdk.h"
#include "framework/sdk/LocalAnalyticsSdk.h"
#include "framework/sdk/LocalStoreSdk.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/SdkService.h"
#include "support/EngineTest.h"

#include <fstream>

using Engine::Application;
using Engine::Json;
using QV::SdkService;

namespace {

class SdkServiceTest : public TestSupport::EngineTest {
protected:
    SdkService& Sdk() { return QV::QvMain::Get<SdkService>(); }

    // The analytics log, one record per line.
    std::vector<Json> Events() const
    {
        // The log is read afresh on each call, so records written since the last call are seen. A
        // log that does not exist yet gives an empty list.
        std::vector<Json> events;
        std::ifstream in(QV::LocalAnalyticsSdk::LogFile());
        for (std::string line; std::getline(in, line);) {
            events.push_back(Engine::ParseJson(line));
        }
        return events;
    }
    std::vector<Json> EventsNamed(std::string_view name) const
    {
        std::vector<Json> found;
        for (const Json& e : Events()) {
            // A record without an event name compares as an empty name instead of throwing.
            if (e.value("event", "") == name) {
                found.push_back(e);
            }
        }
        return found;
    }
    // Has to run before SetUserId, because the store stays unstarted when the catalog is empty at
    // that point.
    void UseCatalog()
    {
        Application::SetSetting("sdk.store.catalog",
            Json::parse(R"([{"id":"gems.80","title":"80 Gems","currency":"USD","price":0.99}])"));
    }
};

TEST_F(SdkServiceTest, StartsOnceWithAUserIdAndLogsEventsOnlyThen)
{
    EXPECT_EQ(Sdk().GetSdkName(), "InternationalSdk");
    // A value outside the enum gets a fallback name.
    EXPECT_EQ(SdkService::SdkTypeName(static_cast<SdkService::SdkType>(9)), "UnknownSdk");

    // Before the start nothing reaches the outside services.
    Sdk().LogEvent("Early", Json{{"a", 1}});
    EXPECT_FALSE(QV::LocalAdMediationSdk::isInitialized());
    // Caught by hand because the message is checked too, and EXPECT_THROW looks at the type alone.
    try {
        Sdk().RegisterPurchaseCallback([](const std::string&, bool, const std::string&) { return true; });
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Service hasn't initialized when calling RegisterCallback()");
    }

    Application::SetSetting("sdk.adAppKey", "0123abcd");
    Sdk().SetUserId("player-1");
    // A second id must not start the services again; the single ActivatedApp record further down
    // proves it.
    Sdk().SetUserId("player-2");
    EXPECT_TRUE(Sdk().hasInit());
    EXPECT_EQ(QV::LocalAdMediationSdk::appKey(), "0123abcd");
    EXPECT_TRUE(QV::LocalAdMediationSdk::tracksNetworkState());
    // The user is not restricted unless the host setting says so.
    for (const char* key : {"Network1_ChildDirected", "Network2_UnderAgeOfConsent", "Network3_AgeRestricted"}) {
        EXPECT_EQ(QV::LocalAdMediationSdk::metaData().at(key), "false") << key;
    }

    Sdk().LogEvent("Chapter_Start", Json{{"MainParam", 3}, {"GameDay", 1}});
    Sdk().LogEvent("NoParams");
    Sdk().LogCompletedTutorialEvent("Guide1", true);
    EXPECT_TRUE(EventsNamed("Early").empty());
    EXPECT_EQ(EventsNamed("ActivatedApp").size(), 1u);
    const auto start = EventsNamed("Chapter_Start");
    ASSERT_EQ(start.size(), 1u);
    // Compared as a whole object, so an extra parameter would fail the check as well.
    EXPECT_EQ(start[0]["parameters"], (Json{{"MainParam", 3}, {"GameDay", 1}}));
    EXPECT_EQ(start[0]["time"], 1767225600);
    // An event without parameters is logged with an empty object, not with null or a missing key.
    EXPECT_EQ(EventsNamed("NoParams").at(0)["parameters"], Json::object());
    // The bool is logged as the number 1.
    EXPECT_EQ(EventsNamed("CompletedTutorial").at(0)["parameters"], (Json{{"ContentId", "Guide1"}, {"Success", 1}}));
    EXPECT_TRUE(log.Contains("Analytics {\"time\":1767225600,\"event\":\"Chapter_Start\""));

    // Pause reaches the ad service only; closing at quit turns analytics off.
    Engine::Runtime::SendApplicationPause(true);
    EXPECT_TRUE(QV::LocalAdMediationSdk::isPaused());
    Engine::Runtime::SendApplicationPause(false);
    // Coming back from a pause must not be logged as another activation.
    EXPECT_EQ(EventsNamed("ActivatedApp").size(), 1u);
    SdkService& sdk = Sdk();
    sdk.Close();
    sdk.LogEvent("AfterClose");
    EXPECT_TRUE(EventsNamed("AfterClose").empty());
}

TEST_F(SdkServiceTest, RewardedVideosCompleteFailAreDismissedOrAreUnavailable)
{
    Application::SetSetting("sdk.ad.videoSeconds", 1.5);
    Sdk().SetUserId("player");
    // One way a rewarded video can end. An empty result list means the listener is never called,
    // and a null event means no closing record is expected.
    struct Case {
        const char* outcome;
        bool shown;
        std::vector<bool> results; // listener calls
        const char* event;
    };
    const Case cases[] = {
        {"complete", true, {true}, "RewardVideoSuccess"},
        {"fail", true, {false}, "rewardVideoFailed"},
        // Closed before its reward: a failure, so the caller is not left waiting.
        {"dismiss", true, {false}, "rewardVideoFailed"},
        {"unavailable", false, {}, nullptr},
    };
    for (const Case& c : cases) {
        Application::SetSetting("sdk.ad.rewardedVideo", c.outcome);
        // The log keeps growing through the loop, so a placement name of its own lets each case
        // pick out its records.
        const std::string placement = std::string("Place_") + c.outcome;
        std::vector<bool> results;
        const bool shown = Sdk().ShowRewardVideo(placement, [&](const std::string& p, bool ok) {
            EXPECT_EQ(p, placement);
            results.push_back(ok);
        });
        EXPECT_EQ(shown, c.shown) << c.outcome;
        Seconds(1.0);
        // One second into a video of 1.5 seconds no outcome may be reported, not even a failure.
        // After the next second the listener must have run exactly as often as the case says.
        EXPECT_TRUE(results.empty()) << c.outcome;
        Seconds(1.0);
        EXPECT_EQ(results, c.results) << c.outcome;
        int shownEvents = 0;
        for (const Json& e : EventsNamed("ShowRewardVideo")) {
            // Adds one for each record that carries this placement.
            shownEvents += e["parameters"]["Placement"] == placement;
        }
        EXPECT_EQ(shownEvents, c.shown ? 1 : 0) << c.outcome;
        if (c.event != nullptr) {
            const auto ended = EventsNamed(c.event);
            ASSERT_FALSE(ended.empty()) << c.outcome;
            // Two of the cases end in the same event, so the last record is the one that belongs
            // to the current case.
            EXPECT_EQ(ended.back()["parameters"]["Placement"], placement);
        }
    }
    // The first failure record comes from the "fail" case, which runs before "dismiss".
    const Json failed = EventsNamed("rewardVideoFailed").at(0)["parameters"];
    EXPECT_EQ(failed["ErrorInfo"], "Rewarded video failed to show");
    EXPECT_EQ(failed["ErrorCode"], 509);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "No Available RewardedVideo."));
}

TEST_F(SdkServiceTest, PurchasesReportTheirOutcomeToTheCallbackAndAnalytics)
{
    UseCatalog();
    Sdk().SetUserId("player");
    struct Result {
        std::string id;
        bool success;
        std::string content;
    };
    // Collects each callback in order. The callback's content is the order id on success and the
    // reason on failure.
    std::vector<Result> results;
    bool answer = true;
    Sdk().RegisterPurchaseCallback([&](const std::string& id, bool success, const std::string& content) {
        results.push_back({id, success, content});
        // The answer tells the service whether the game took care of the purchase; the Purchased
        // record depends on it.
        return answer;
    });

    Sdk().PurchaseProduct("gems.80");
    // One purchase at a time.
    EXPECT_THROW(Sdk().PurchaseProduct("gems.80"), std::runtime_error);
    // Long enough for a purchase to finish. Waiting also frees the store for the next one, since a
    // second purchase in between throws.
    Seconds(1.1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].content, "LOCAL.1");
    const auto checkout = EventsNamed("InitiatedCheckout");
    // The refused second call must not have logged a checkout of its own.
    ASSERT_EQ(checkout.size(), 1u);
    EXPECT_FLOAT_EQ(checkout[0]["valueToSum"].get<float>(), 0.99f);
    EXPECT_EQ(checkout[0]["parameters"]["ContentType"], "80 Gems");
    ASSERT_EQ(EventsNamed("Purchased").size(), 1u);
    EXPECT_EQ(EventsNamed("Purchased")[0]["currency"], "USD");

    // Not taken care of: not reported as purchased.
    answer = false;
    Sdk().PurchaseProduct("gems.80");
    Seconds(1.1);
    ASSERT_EQ(results.size(), 2u);
    // An unhandled purchase still uses up an order id, while the count of Purchased records stays
    // at one.
    EXPECT_EQ(results[1].content, "LOCAL.2");
    EXPECT_EQ(EventsNamed("Purchased").size(), 1u);

    struct Failure {
        const char* outcome;
        const char* product;
        const char* reason;
    };
    const Failure failures[] = {
        {"fail", "gems.80", "PaymentDeclined"},
        {"cancel", "gems.80", "UserCancelled"},
        {"complete", "not.in.catalog", "ProductUnavailable"},
    };
    for (const Failure& f : failures) {
        Application::SetSetting("sdk.store.purchaseResult", f.outcome);
        Sdk().PurchaseProduct(f.product);
        Seconds(1.1);
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.back().id, f.product);
        EXPECT_FALSE(results.back().success);
        EXPECT_EQ(results.back().content, f.reason);
        EXPECT_EQ(EventsNamed("PurchaseCanceled").back()["parameters"]["Description"], f.reason);
    }
    // Two successful purchases and three failures; the call that threw added nothing.
    EXPECT_EQ(results.size(), 5u);
}

TEST_F(SdkServiceTest, OrderIdsCarryOnFromEarlierStartsOfTheInstall)
{
    UseCatalog();
    const std::filesystem::path counter = saveDir() / "store_transactions";
    // The counter holds the last number used, so the next order after 41 is LOCAL.42.
    std::ofstream(counter) << "41\n";
    Sdk().SetUserId("player");
    std::vector<std::string> orders;
    QV::LocalStoreSdk::SetKnownOrders([&orders] {
        std::vector<std::string> known = orders;
        // An order with another prefix must not influence the numbering; if it did, the next id
        // after a lost counter would be above 900.
        known.push_back("OTHER.900");
        return known;
    });
    Sdk().RegisterPurchaseCallback([&](const std::string&, bool, const std::string& content) {
        orders.push_back(content);
        return true;
    });
    Sdk().PurchaseProduct("gems.80");
    Seconds(1.1);
    EXPECT_EQ(orders, std::vector<std::string>{"LOCAL.42"});

    // Lost, or not a whole number in range: kept aside, and the ids carry on after the orders the
    // game knows.
    std::filesystem::remove(counter);
    // With the counter gone, the highest known order, LOCAL.42, leads to LOCAL.43.
    Sdk().PurchaseProduct("gems.80");
    Seconds(1.1);
    // In turn: too large for 64 bits, negative, not written as a plain whole number, not a number,
    // and empty.
    const char* damaged[] = {"99999999999999999999", "-3", "1e3", "x", ""};
    for (const char* kept : damaged) {
        std::ofstream(counter) << kept << "\n";
        Sdk().PurchaseProduct("gems.80");
        Seconds(1.1);
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, std::string("Store order id counter damaged: store_transactions holds ") + kept));
    }
    // One id from the counter, one after its loss and five after damage, without a gap or a
    // repeat.
    EXPECT_EQ(orders, (std::vector<std::string>{"LOCAL.42", "LOCAL.43", "LOCAL.44", "LOCAL.45", "LOCAL.46", "LOCAL.47", "LOCAL.48"}));
    // Looks for the first and the last of the five damaged files, which shows that a later one
    // does not overwrite an earlier one.
    for (const char* aside : {"store_transactions.bad", "store_transactions.bad4"}) {
        EXPECT_TRUE(std::filesystem::exists(saveDir() / aside)) << aside;
    }

    // No id after the last one: the purchase waits.
    std::ofstream(counter) << "9223372036854775807\n";
    Sdk().PurchaseProduct("gems.80");
    Seconds(1.1);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "Store order id refused: no id after 9223372036854775807"));
    // A purchase without an id is neither completed nor failed, so the callback stays silent and
    // the list keeps its seven orders.
    EXPECT_EQ(log.Count("Store purchase gems.80 left pending"), 1);
    EXPECT_EQ(orders.size(), 7u);
    // The hook is static and refers to the local list, so it has to be cleared before that list
    // goes out of scope.
    QV::LocalStoreSdk::SetKnownOrders(nullptr);
}

TEST_F(SdkServiceTest, AnEmptyCatalogLeavesTheStoreUnstarted)
{
    // No catalog is set here, so the start itself goes through but the store reports an error and
    // refuses later calls.
    Sdk().SetUserId("player");
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "Catalog is empty. PayService can't initialize!"));
    EXPECT_THROW(Sdk().RegisterPurchaseCallback([](const std::string&, bool, const std::string&) { return true; }),
        std::runtime_error);
    try {
        Sdk().PurchaseProduct("gems.80");
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Service state error!");
    }
}

TEST_F(SdkServiceTest, EditorSdkOnlyLogs)
{
    QV::EditorSdk sdk;
    std::vector<bool> results;
    // The call claims success, yet the listener is not run however long the test waits.
    EXPECT_TRUE(sdk.ShowRewardVideo("p", [&](const std::string&, bool ok) { results.push_back(ok); }));
    Seconds(5);
    EXPECT_TRUE(results.empty());
    // This call runs the listener at once with the given flag, so no time needs to pass.
    sdk.ShowRewardVideoSuccess("p", [&](const std::string&, bool ok) { results.push_back(ok); }, false);
    EXPECT_EQ(results, std::vector<bool>{false});
    sdk.LogEvent("Chapter_Start", Json{{"MainParam", 3}, {"Name", "a"}});
    EXPECT_TRUE(log.Contains("LogEvent Chapter_Start MainParam=3,Name=a"));
    // Events go to the engine log as key=value pairs and leave the analytics file uncreated.
    EXPECT_FALSE(std::filesystem::exists(QV::LocalAnalyticsSdk::LogFile()));
}

} // namespace
