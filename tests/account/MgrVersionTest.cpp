#include "account/MgrServer.h"
#include "account/MgrServerConnect.h"
#include "account/MgrVersion.h"
#include "engine/Application.h"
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
        MgrVersion::Reset();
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
        std::optional<bool> heard;
        MgrVersion::DoCheckVersion(text, [&heard](bool ok) { heard = ok; });
        return heard;
    }
};

TEST_F(MgrVersionTest, VersionsReadAsDecimalNumbers)
{
    EXPECT_EQ(MgrVersion::ParseVersion("1.5"), 1.5f);
    EXPECT_EQ(MgrVersion::ParseVersion("2"), 2.0f);
    EXPECT_EQ(MgrVersion::ParseVersion(""), std::nullopt);
    EXPECT_EQ(MgrVersion::ParseVersion("1.5beta"), std::nullopt);
    EXPECT_EQ(MgrVersion::ParseVersion("v1"), std::nullopt);
}

TEST_F(MgrVersionTest, AnUpToDateApplicationPassesAndLaterChecksPassAtOnce)
{
    EXPECT_EQ(Check("1.2_1.2"), true);
    EXPECT_TRUE(MgrVersion::versionChecked());
    EXPECT_TRUE(log.Contains("DoCheckVersion client version 1.2 server 1.2_1.2"));
    // Once passed, even a demanding text passes.
    EXPECT_EQ(Check("9.0_9.0"), true);
}

TEST_F(MgrVersionTest, MalformedAndEmptyTextsDoNotPass)
{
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
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"market://details?id=quarnel.app",
                                             "https://updates.example.com/app", "market://details?id=quarnel.app"}));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Warning, "update address refused https://evil.example.net/app"));
}

} // namespace
