// Plays chapter 1 through the host program to its result, each run a process of its own on a
// fresh copy of a save past the tutorial, and compares the logs: the same seed, calendar start and
// input script give the same bytes.
#include "HostProcess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

class DeterminismTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _root = std::filesystem::temp_directory_path() / ("qvsquad-replay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Chapter 1 launched from the chapter page and played by its win script for `seconds`.
    HostProcess::Result Play(const std::string& host, unsigned seed, const std::string& seconds = "130",
        const std::vector<std::string>& extra = {})
    {
        // The log names the save folder: each run gets its own under the same relative name.
        const HostProcess process(_root / ("run" + std::to_string(_runs++)));
        process.UseSave("PastTutorial");
        std::vector<std::string> args = {"--seed", std::to_string(seed), "--calendar-start", "1767225600", "--seconds",
            seconds, "--click", "Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage/BtnPlay@10", "--input",
            (TestSupport::DemoAssetsPath() / "Input" / "Chapter1Win.json").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return process.Run(host, args);
    }

    std::filesystem::path _root;
    int _runs = 0;
};

TEST_F(DeterminismTest, TheSameSeedCalendarAndInputReplayTheSameLog)
{
    const HostProcess::Result first = Play(QV_HOST_BINARY, 7);
    const HostProcess::Result second = Play(QV_HOST_BINARY, 7);
    ASSERT_EQ(first.code, 0) << first.log.substr(first.log.size() > 4000 ? first.log.size() - 4000 : 0);
    // Played to its result, with the fight in it.
    EXPECT_NE(first.log.find("StageCtrl win at stage 2"), std::string::npos);
    EXPECT_GT(std::count(first.log.begin(), first.log.end(), '\n'), 100);
    EXPECT_EQ(second.code, 0);
    EXPECT_TRUE(first.log == second.log) << HostProcess::FirstDifference(first.log, second.log);
    const HostProcess::Result other = Play(QV_HOST_BINARY, 8);
    EXPECT_FALSE(other.log == first.log) << "a second seed played the same run";
}

TEST_F(DeterminismTest, PicturesLeaveTheLogAsItWas)
{
    const std::filesystem::path early = _root / "early.svg";
    const std::filesystem::path late = _root / "late.svg";
    const HostProcess::Result plain = Play(QV_HOST_BINARY, 7, "40");
    const HostProcess::Result pictured = Play(QV_HOST_BINARY, 7, "40",
        {"--picture", early.string() + "@1", "--picture", late.string() + "@1500"});
    EXPECT_EQ(pictured.code, 0);
    EXPECT_TRUE(plain.log == pictured.log) << HostProcess::FirstDifference(plain.log, pictured.log);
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
    const HostProcess::Result tested = Play(QV_HOST_BINARY, 7);
    const HostProcess::Result optimized = Play(release, 7);
    ASSERT_EQ(optimized.code, 0);
    EXPECT_NE(tested.log.find("StageCtrl win at stage 2"), std::string::npos);
    EXPECT_TRUE(tested.log == optimized.log) << HostProcess::FirstDifference(tested.log, optimized.log);
}

} // namespace
