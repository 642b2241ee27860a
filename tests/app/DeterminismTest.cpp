// Plays the demo through the host program, each run a process of its own on a fresh save folder,
// and compares the logs: the same seed, calendar start and input script give the same bytes.
#include "support/EngineTest.h"
#include "support/HostProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using TestSupport::HostRun;

class DeterminismTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _root = std::filesystem::temp_directory_path() / ("qvsquad-replay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // One run of `host` on the demo content with its own empty save folder; standard output only.
    HostRun Play(const std::string& host, unsigned seed, const std::vector<std::string>& extra = {})
    {
        // The log names the save folder: each run gets its own under the same relative name.
        const std::filesystem::path home = _root / ("run" + std::to_string(_runs++));
        std::filesystem::create_directories(home);
        std::vector<std::string> args = {"--assets", TestSupport::DemoAssetsPath().string(), "--save-dir", "save",
            "--seed", std::to_string(seed), "--calendar-start", "1767225600", "--seconds", "30", "--input",
            (TestSupport::DemoAssetsPath() / "Input" / "SquadWalk.json").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return TestSupport::RunHostProcess(host, home, args);
    }
    // The first line where two logs part, for the failure message.
    static std::string FirstDifference(const std::string& a, const std::string& b)
    {
        std::istringstream la(a);
        std::istringstream lb(b);
        std::string x;
        std::string y;
        for (int line = 1;; ++line) {
            const bool moreA = static_cast<bool>(std::getline(la, x));
            const bool moreB = static_cast<bool>(std::getline(lb, y));
            if (!moreA && !moreB) {
                return "none";
            }
            if (x != y || moreA != moreB) {
                return "line " + std::to_string(line) + ":\n  " + x + "\n  " + y;
            }
        }
    }

    std::filesystem::path _root;
    int _runs = 0;
};

TEST_F(DeterminismTest, TheSameSeedCalendarAndInputReplayTheSameLog)
{
    const HostRun first = Play(QV_HOST_BINARY, 7);
    const HostRun second = Play(QV_HOST_BINARY, 7);
    ASSERT_EQ(first.code, 0) << first.log.substr(first.log.size() > 4000 ? first.log.size() - 4000 : 0);
    EXPECT_GT(std::count(first.log.begin(), first.log.end(), '\n'), 20);
    EXPECT_EQ(second.code, 0);
    EXPECT_TRUE(first.log == second.log) << FirstDifference(first.log, second.log);
    const HostRun other = Play(QV_HOST_BINARY, 8);
    EXPECT_EQ(other.code, 0);
    EXPECT_FALSE(other.log == first.log) << "a second seed played the same run";
}

TEST_F(DeterminismTest, PicturesLeaveTheLogAsItWas)
{
    const std::filesystem::path early = _root / "early.svg";
    const std::filesystem::path late = _root / "late.svg";
    const HostRun plain = Play(QV_HOST_BINARY, 7);
    const HostRun pictured =
        Play(QV_HOST_BINARY, 7, {"--picture", early.string() + "@1", "--picture", late.string() + "@1500"});
    EXPECT_EQ(pictured.code, 0);
    EXPECT_TRUE(plain.log == pictured.log) << FirstDifference(plain.log, pictured.log);
    for (const auto& file : {early, late}) {
        std::ifstream in(file);
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(svg.rfind("<svg ", 0), 0u) << file;
        EXPECT_NE(svg.find("</svg>"), std::string::npos) << file;
    }
}

// The optimized build replays a run of the test build: QV_RELEASE_HOST names its host program
// (build/qvsquad after ./play.sh); without it there is nothing to compare with.
TEST_F(DeterminismTest, TheOptimizedBuildReplaysTheSameLog)
{
    const char* release = std::getenv("QV_RELEASE_HOST");
    if (release == nullptr || *release == '\0') {
        GTEST_SKIP() << "QV_RELEASE_HOST is not set";
    }
    const HostRun tested = Play(QV_HOST_BINARY, 7);
    const HostRun optimized = Play(release, 7);
    ASSERT_EQ(optimized.code, 0);
    EXPECT_TRUE(tested.log == optimized.log) << FirstDifference(tested.log, optimized.log);
}

} // namespace
