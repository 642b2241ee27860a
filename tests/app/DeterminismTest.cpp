// Plays the new player's road through the host program, each run a process of its own on a fresh
// save folder, and compares the logs: the same seed, calendar start and input scripts give the same
// bytes, in the test build and the optimized one. A resumed run replays the same way too.
#include "HostProcess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <future>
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

    // The road from a fresh save folder.
    HostProcess::Result Road(const std::string& host, unsigned seed) { return RoadStarted(host, seed).get(); }
    // The same, played in a process of its own while the caller goes on: the road is long.
    std::future<HostProcess::Result> RoadStarted(const std::string& host, unsigned seed)
    {
        auto process = std::make_shared<HostProcess>(_root / ("run" + std::to_string(_runs++)));
        return std::async(std::launch::async, [process, host, seed] { return process->Run(host, HostProcess::NewPlayerRoad(seed)); });
    }

    // The interrupted run of a save continued from the main page's offer and played by the win script.
    HostProcess::Result Resume(unsigned seed)
    {
        const HostProcess process(_root / ("run" + std::to_string(_runs++)));
        process.UseSave("InterruptedRun");
        return process.Run(QV_HOST_BINARY, {"--seed", std::to_string(seed), "--calendar-start", "1767225600",
            "--seconds", "130", "--click", "Canvas/ViewRoot/PopupRoot/StageAlert/Dialog/BtnOk@10", "--input",
            (TestSupport::DemoAssetsPath() / "Input" / "Chapter1Win.json").string()});
    }

    static std::string Lines(const std::string& log, const std::string& prefix)
    {
        std::string out;
        for (size_t at = log.find(prefix); at != std::string::npos; at = log.find(prefix, at + 1)) {
            if (at == 0 || log[at - 1] == '\n') {
                out += log.substr(at, log.find('\n', at) - at) + "\n";
            }
        }
        return out;
    }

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

TEST_F(DeterminismTest, TheSameSeedCalendarAndInputReplayTheSameRoad)
{
    std::future<HostProcess::Result> firstRun = RoadStarted(QV_HOST_BINARY, 1);
    std::future<HostProcess::Result> secondRun = RoadStarted(QV_HOST_BINARY, 1);
    std::future<HostProcess::Result> otherRun = RoadStarted(QV_HOST_BINARY, 2);
    const HostProcess::Result first = firstRun.get();
    const HostProcess::Result second = secondRun.get();
    const HostProcess::Result other = otherRun.get();
    ASSERT_EQ(first.code, 0) << first.log.substr(first.log.size() > 4000 ? first.log.size() - 4000 : 0);
    // Played to its end, with the fights in it.
    EXPECT_NE(first.log.find("StageCtrl win at stage 2"), std::string::npos);
    EXPECT_EQ(first.log.find("input script stopped"), std::string::npos);
    EXPECT_GT(std::count(first.log.begin(), first.log.end(), '\n'), 300);
    EXPECT_EQ(second.code, 0);
    EXPECT_TRUE(first.log == second.log) << HostProcess::FirstDifference(first.log, second.log);
    EXPECT_FALSE(other.log == first.log) << "a second seed played the same road";
}

TEST_F(DeterminismTest, AResumedRunReplaysTheSameLogAndDrops)
{
    const HostProcess::Result first = Resume(3);
    const HostProcess::Result second = Resume(3);
    ASSERT_EQ(first.code, 0) << first.log.substr(first.log.size() > 4000 ? first.log.size() - 4000 : 0);
    const std::string drops = Lines(first.log, "Pickup ");
    EXPECT_FALSE(drops.empty()) << first.log;
    EXPECT_EQ(drops, Lines(second.log, "Pickup "));
    EXPECT_EQ(Lines(first.log, "ExtraDropMgr loot"), Lines(second.log, "ExtraDropMgr loot"));
    EXPECT_TRUE(first.log == second.log) << HostProcess::FirstDifference(first.log, second.log);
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

// The optimized build replays the road of the test build: QV_RELEASE_HOST names its host program
// (build/qvsquad, which ./test.sh builds); without it there is nothing to compare with.
TEST_F(DeterminismTest, TheOptimizedBuildReplaysTheSameLog)
{
    const char* release = std::getenv("QV_RELEASE_HOST");
    if (release == nullptr || *release == '\0') {
        GTEST_SKIP() << "QV_RELEASE_HOST is not set";
    }
    std::future<HostProcess::Result> testedRun = RoadStarted(QV_HOST_BINARY, 1);
    const HostProcess::Result optimized = Road(release, 1);
    const HostProcess::Result tested = testedRun.get();
    ASSERT_EQ(optimized.code, 0);
    EXPECT_NE(tested.log.find("StageCtrl win at stage 2"), std::string::npos);
    EXPECT_TRUE(tested.log == optimized.log) << HostProcess::FirstDifference(tested.log, optimized.log);
}

} // namespace
