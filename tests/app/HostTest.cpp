#include "app/Host.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(HostArgumentsTest, BadCommandLinesAreRefusedWithAReason)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--frames"}, "missing value after --frames"},
        {{"--frames", "x"}, "--frames takes a whole number"},
        {{"--fps", "0"}, "--fps takes a whole number from 1 to 1000"},
        {{"--seconds", "-1"}, "--seconds takes a number"},
        {{"--seed", "-3"}, "--seed takes a whole number"},
        {{"--bogus"}, "unknown argument: --bogus"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(App::ParseArguments(c.args, error).has_value()) << c.args[0];
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    const auto ok =
        App::ParseArguments({"--assets", "a", "--frames", "12", "--fps", "30", "--seed", "9", "--realtime"}, error);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->assets, "a");
    EXPECT_EQ(*ok->frames, 12);
    EXPECT_EQ(ok->fps, 30);
    EXPECT_EQ(*ok->seed, 9u);
    EXPECT_TRUE(ok->realtime);
}

TEST(HostRunTest, PlaysTheDemoContentUntilTheLimit)
{
    App::HostOptions options;
    options.assets = TestSupport::DemoAssetsPath().string();
    options.saveDir =
        (std::filesystem::temp_directory_path() / ("qvsquad-host-" + std::to_string(::getpid()))).string();
    options.frames = 30;
    options.seed = 1;
    testing::internal::CaptureStdout();
    const int code = App::RunHost(options);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("QVGlobal Awake"), std::string::npos);
    EXPECT_EQ(Engine::Time::frameCount(), 30);
    std::filesystem::remove_all(options.saveDir);
}

TEST(HostRunTest, MissingAssetsFolderIsABadCommandLine)
{
    App::HostOptions options;
    options.assets = "/nonexistent/qvsquad-assets";
    EXPECT_EQ(App::RunHost(options), 2);
}

} // namespace
