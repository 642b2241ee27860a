/*
 * Checks how the client version is held against the text a server sends, and what the player is
 * then offered. The text is two numbers and an optional address, joined by "_": a client below the
 * first number must update, and one below only the second may decline. The plain tests cover
 * parsing, the address check and answers given at once. The alert tests load a battle scene and
 * work the alert as a player would. The passed state is static and outlives a check, so it is
 * reset around every test.
 */
#include "account/MgrServer.h"
#include "account/MgrServerConnect.h"
#include "account/MgrVersion.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "framework/ui/StageAlert.h"
#include "support/EngineTest.h"

#include <optional>
#include <string>
#include <vector>

using namespace Game;
using Engine::Application;

namespace {

class MgrVersionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A check passed in an earlier test would let every later one through, so the state is
        // cleared both here and in TearDown.
        MgrVersion::Reset();
        // The client side of every comparison in these tests: 1.2 is level with "1.2_1.2", may
        // update for "1.2_1.5" and must update for "1.3_1.5".
        Application::SetVersion("1.2");
        MgrVersion::AppID = "quarnel.app";
    }
    void TearDown() override
    {
        MgrVersion::Reset();
        MgrVersion::AppID.clear();
        EngineTest::TearDown();
    }

    // Runs a check and returns what its callback heard (none: not called).
    static std::optional<bool> Check(const std::string& text)
    {
        // The callback refers to this local, so use this helper only for texts that raise no
        // alert. An alert keeps its callback past the return; such tests take Listener() instead.
        std::optional<bool> heard;
        MgrVersion::DoCheckVersion(text, [&heard](bool ok) { heard = ok; });
        return heard;
    }
};

TEST_F(MgrVersionTest, VersionsReadAsDecimalNumbers)
{
    // The whole text has to be a number, so a suffix or prefix gives no value rather than a
    // partial one. 1.5 and 2 are exact as floats, which allows the plain comparison.
    EXPECT_EQ(MgrVersion::ParseVersion("1.5"), 1.5f);
    EXPECT_EQ(MgrVersion::ParseVersion("2"), 2.0f);
    EXPECT_EQ(MgrVersion::ParseVersion(""), std::nullopt);
    EXPECT_EQ(MgrVersion::ParseVersion("1.5beta"), std::nullopt);
    EXPECT_EQ(MgrVersion::ParseVersion("v1"), std::nullopt);
}

TEST_F(MgrVersionTest, AnUpToDateApplicationPassesAndLaterChecksPassAtOnce)
{
    // Client 1.2 is below neither number, so the check passes without an alert.
    EXPECT_EQ(Check("1.2_1.2"), true);
    EXPECT_TRUE(MgrVersion::versionChecked());
    EXPECT_TRUE(log.Contains("DoCheckVersion client version 1.2 server 1.2_1.2"));
    // Once passed, even a demanding text passes.
    EXPECT_EQ(Check("9.0_9.0"), true);
}

TEST_F(MgrVersionTest, MalformedAndEmptyTextsDoNotPass)
{
    // A single number has no second part and "x" is no number: both answer false. Empty text does
    // not call the callback at all. None of them sets the passed state, or the checks after it
    // would hear true.
    EXPECT_EQ(Check("1.2"), false);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "wrong server version format 1.2"));
    EXPECT_EQ(Check("x_1.2"), false);
    EXPECT_EQ(Check(""), std::nullopt);
    EXPECT_FALSE(MgrVersion::versionChecked());
}

TEST_F(MgrVersionTest, OnlyHttpsAddressesOnTheAllowedHostsAreOpened)
{
    struct Case {
        const char* address;
        bool allowed;
    };
    // The whole host is compared, without regard to case or the port. A listed name that comes
    // before an @, or as the front part of a longer host, does not count.
    const Case cases[] = {
        {"https://updates.example.com/app", true},
        {"HTTPS://Updates.Example.com:443/app?x=1", true},
        {"http://updates.example.com/app", false},
        {"https://evil.example.net/app", false},
        {"https://updates.example.com@evil.example.net/", false},
        {"https://updates.example.com.evil.example.net/", false},
        {"https://updates.example.com/a b", false},
        {"javascript:alert(1)", false},
        {"https://", false},
    };
    // Without the setting nothing is allowed.
    EXPECT_FALSE(MgrVersion::IsUpdateAddressAllowed("https://updates.example.com/app"));
    // Set only now, so that the same address is seen refused without the setting and allowed with
    // it.
    Application::SetSetting(MgrVersion::UpdateHostsSetting, Engine::Json::array({"updates.example.com"}));
    for (const Case& c : cases) {
        EXPECT_EQ(MgrVersion::IsUpdateAddressAllowed(c.address), c.allowed) << c.address;
    }
}

TEST_F(MgrVersionTest, ARefusedUpdateAddressOpensTheStorePage)
{
    Application::SetSetting(MgrVersion::UpdateHostsSetting, Engine::Json::array({"updates.example.com"}));
    MgrVersion::OpenUpdate(std::string("https://evil.example.net/app"));
    MgrVersion::OpenUpdate(std::string("https://updates.example.com/app"));
    MgrVersion::OpenUpdate(std::nullopt);
    // One entry for each call, in order: the refused address and the missing one both lead to the
    // store page, and only the listed host is opened itself.
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"market://details?id=quarnel.app",
                                             "https://updates.example.com/app", "market://details?id=quarnel.app"}));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Warning, "update address refused https://evil.example.net/app"));
}

// The alerts as the player meets them: the shared alert of a battle scene's main canvas.
class MgrVersionAlertTest : public MgrVersionTest {
protected:
    void SetUp() override
    {
        MgrVersionTest::SetUp();
        // The assets are chosen before the scene is loaded, and a frame runs before a test asks
        // for its first alert.
        UseAssets(TestSupport::FixturesPath() / "uiframe");
        Application::SetSetting(MgrVersion::UpdateHostsSetting, Engine::Json::array({"updates.example.com"}));
        Engine::SceneManager::LoadScene("Battle");
        Frames(1);
    }
    static std::vector<StageAlert*> Alerts() { return Engine::FindObjectsOfType<StageAlert>(); }
    // The one open alert, or null.
    static StageAlert* Alert()
    {
        const std::vector<StageAlert*> open = Alerts();
        // Two open alerts give null as well, so a test that expects one alert also fails on a
        // duplicate.
        return open.size() == 1 ? open.front() : nullptr;
    }
    std::vector<bool> heard;
    // Records each call in the fixture, which outlives the alert that holds the callback. The list
    // shows how often the callback ran, not just its last value.
    std::function<void(bool)> Listener()
    {
        return [this](bool ok) { heard.push_back(ok); };
    }
    static const std::string kStorePage;
};
const std::string MgrVersionAlertTest::kStorePage = "market://details?id=quarnel.app";

TEST_F(MgrVersionAlertTest, DecliningTheOptionalUpdateLetsTheGameGoOn)
{
    // Client 1.2 meets the first number but is below 1.5, so the update is offered and not forced.
    MgrVersion::DoCheckVersion("1.2_1.5", Listener());
    StageAlert* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->isOutViewCancel());
    alert->DoClose(false); // a tap outside does nothing
    ASSERT_EQ(Alert(), alert);
    // Confirm opens the store page and closes; the check is still not passed.
    alert->DoOk();
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{kStorePage}));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(MgrVersion::versionChecked());

    // Confirming did not pass the check, so the same text raises the alert again.
    MgrVersion::DoCheckVersion("1.2_1.5", Listener());
    ASSERT_NE(Alert(), nullptr);
    // Closing with true is the player's refusal. For an optional update that counts as passed, and
    // the callback hears true.
    Alert()->DoClose(true);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(MgrVersion::versionChecked());
    // Later checks pass at once, whatever the server says.
    MgrVersion::DoCheckVersion("1.3_1.5", Listener());
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(MgrVersionAlertTest, TheForcedUpdateOnlyUpdatesOrQuits)
{
    struct Case {
        const char* text;
        const char* opens;
    };
    const Case cases[] = {
        {"1.3_1.5_https://updates.example.com/app", "https://updates.example.com/app"},
        // Only the first two "_" separate: the address keeps its own.
        {"1.3_1.5_https://updates.example.com/my_game?ref=a_b", "https://updates.example.com/my_game?ref=a_b"},
        {"1.3_1.5_https://evil.example.net/app", "market://details?id=quarnel.app"},
        {"1.3_1.5", "market://details?id=quarnel.app"},
    };
    // The application's list of opened addresses grows over all cases, so the expected list grows
    // with it.
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        MgrVersion::DoCheckVersion(c.text, Listener());
        StageAlert* alert = Alert();
        ASSERT_NE(alert, nullptr) << c.text;
        // Confirm opens the update and the alert stays; a tap outside does nothing.
        alert->DoOk();
        alert->DoOk();
        alert->DoClose(false);
        EXPECT_EQ(Alert(), alert) << c.text;
        // Twice, because confirm was pressed twice and the alert stayed open in between.
        opened.insert(opened.end(), {c.opens, c.opens});
        EXPECT_EQ(Application::openedUrls(), opened) << c.text;
        EXPECT_FALSE(Application::quitRequested()) << c.text;
        // A forced alert does not close on confirm, so it is removed by hand, with a frame for the
        // removal to take effect. Otherwise the next case would find two alerts and get null.
        Engine::Destroy(alert->gameObject());
        Frames(1);
    }
    MgrVersion::DoCheckVersion(cases[0].text, Listener());
    ASSERT_NE(Alert(), nullptr);
    // Refusing a forced update quits the application. The callback is never called in this test,
    // so nothing waiting on the check goes on.
    Alert()->DoClose(true);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(MgrVersion::versionChecked());
}

TEST_F(MgrVersionAlertTest, ALoginAnswerWithAVersionRaisesTheAlert)
{
    // The login handler hears the connection's login answers.
    MgrServer::getInstance();
    MgrServerConnect::ServerResponseInfo info;
    // An answer without a version must raise nothing. The same answer with one then shows that the
    // version alone makes the difference.
    MgrServerConnect::getInstance()->loginListener().Invoke(info);
    EXPECT_TRUE(Alerts().empty());
    info.version = "1.3_1.5";
    MgrServerConnect::getInstance()->loginListener().Invoke(info);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_FALSE(Alert()->isAutoClose());
}

} // namespace
