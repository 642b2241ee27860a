// A run stopped in the middle (the host ends while a stage is under way) and the host started
// again on the same save: the main page offers to continue; continuing resumes from the snapshot,
// declining ends the run without its loot.
#include "support/EngineTest.h"
#include "support/HostProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <unistd.h>

namespace {

constexpr const char* kAlert = "Canvas/ViewRoot/PopupRoot/StageAlert/Dialog/";

class InterruptedRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = std::filesystem::temp_directory_path() / ("qvsquad-resume-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        std::filesystem::copy(TestSupport::FixturesPath() / "saves" / "PastTutorial", home / "save",
            std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    std::string Script(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path file = home / name;
        std::ofstream(file) << text;
        return file.string();
    }
    TestSupport::HostRun Play(double seconds, const std::vector<std::string>& scripts) const
    {
        std::vector<std::string> args = {"--assets", TestSupport::DemoAssetsPath().string(), "--save-dir", "save",
            "--seed", "1", "--calendar-start", "1767225600", "--seconds", std::to_string(seconds)};
        for (const std::string& script : scripts) {
            args.push_back("--input");
            args.push_back(script);
        }
        return TestSupport::RunHostProcess(QV_HOST_BINARY, home, args);
    }
    // Chapter 1 launched from the chapter page, the squad walked up into its second room; the
    // host then stops with the run under way.
    std::string Interrupt()
    {
        std::string walk = "[";
        for (int i = 0; i < 6; ++i) {
            walk += std::string(i ? "," : "") + "{\"after\":" + (i ? "150" : "30") +
                ",\"touch\":\"down\",\"x\":540,\"y\":700},{\"after\":1,\"touch\":\"move\",\"x\":540,\"y\":960},"
                "{\"after\":30,\"touch\":\"up\"}";
        }
        walk += "]";
        const TestSupport::HostRun run = Play(40, {(TestSupport::DemoAssetsPath() / "Input" / "NewPlayer.json").string(),
                                                      Script("walk.json", walk)});
        EXPECT_EQ(run.code, 0) << TestSupport::LogTail(run.log);
        EXPECT_TRUE(std::filesystem::exists(home / "save" / "chapterPause")) << TestSupport::LogTail(run.log);
        return run.log;
    }
    // The last "Chapter_Progress" of a log: "chapter,stage,room".
    static std::string LastProgress(const std::string& log)
    {
        const size_t at = log.rfind("CommitAction Chapter_Progress ");
        return at == std::string::npos ? "" : log.substr(at + 30, log.find('\n', at) - at - 30);
    }
    // The coin of the account as the log last saved it.
    static int LastCoin(const std::string& log)
    {
        std::smatch m;
        const size_t at = log.rfind("data/root json ");
        const std::string line = at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at);
        return std::regex_search(line, m, std::regex("\"coin\":(\\d+)")) ? std::stoi(m[1]) : -1;
    }
    std::string Answer(const std::string& button) const
    {
        return Script(button + ".json", "[{\"wait\":\"" + std::string(kAlert) + button +
                                            "\",\"timeout\":600},{\"after\":10,\"click\":\"" + kAlert + button + "\"}]");
    }

    std::filesystem::path home;
};

TEST_F(InterruptedRunTest, ContinuingRebuildsTheStageAndGoesOnInTheRoomItStoppedIn)
{
    const std::string first = Interrupt();
    const std::string stopped = LastProgress(first);
    ASSERT_EQ(stopped.rfind("1,", 0), 0u) << TestSupport::LogTail(first);
    const std::string room = stopped.substr(stopped.rfind(',') + 1);
    ASSERT_NE(room, "1") << "the walk did not leave the first room";

    const TestSupport::HostRun second = Play(20, {Answer("BtnOk")});
    ASSERT_EQ(second.code, 0) << TestSupport::LogTail(second.log);
    const size_t pressed = second.log.find(std::string("--- click ") + kAlert + "BtnOk: pressed ---");
    ASSERT_NE(pressed, std::string::npos) << TestSupport::LogTail(second.log);
    EXPECT_NE(second.log.find(", resumed at room " + room + "\n", pressed), std::string::npos) << second.log;
    EXPECT_NE(second.log.find("Room " + room + " active", pressed), std::string::npos);
    // The same run goes on: nothing started a new one.
    EXPECT_EQ(second.log.find("CommitAction Chapter_Start"), std::string::npos);
    EXPECT_EQ(LastProgress(second.log), stopped);
    EXPECT_TRUE(std::filesystem::exists(home / "save" / "chapterPause"));
}

TEST_F(InterruptedRunTest, DecliningEndsTheRunWithoutItsLootAndLeavesNoSnapshot)
{
    const std::string first = Interrupt();
    const int coinBefore = LastCoin(first);
    ASSERT_GE(coinBefore, 0) << TestSupport::LogTail(first);

    const TestSupport::HostRun second = Play(5, {Answer("BtnCancel")});
    ASSERT_EQ(second.code, 0) << TestSupport::LogTail(second.log);
    EXPECT_NE(second.log.find(std::string("--- click ") + kAlert + "BtnCancel: pressed ---"), std::string::npos);
    EXPECT_NE(second.log.find("\"event\":\"ChapterStage_GameEnd\""), std::string::npos) << second.log;
    for (const char* file : {"chapterPause", "chapterPauseTiny", "chapterPauseSeedSelled"}) {
        EXPECT_FALSE(std::filesystem::exists(home / "save" / file)) << file;
    }
    const int coinAfter = LastCoin(second.log);
    EXPECT_EQ(coinAfter == -1 ? coinBefore : coinAfter, coinBefore);
    EXPECT_EQ(second.log.find("LoadScene ChapterBattle"), std::string::npos);
}

} // namespace
