// What a new player sees, through the host program on a fresh save folder: the tutorial chapter
// played with its input script to a win, back to the main page, chapter 1 launched from there.
#include "support/EngineTest.h"
#include "support/HostProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

class NewPlayerRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = std::filesystem::temp_directory_path() / ("qvsquad-road-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    std::filesystem::path home;
};

// Where `line` first shows in the log, from `from` on.
size_t At(const std::string& log, const std::string& line, size_t from = 0) { return log.find(line, from); }

TEST_F(NewPlayerRoadTest, TheTutorialIsWonAndTheMainPageLaunchesChapter1)
{
    const std::filesystem::path input = TestSupport::DemoAssetsPath() / "Input";
    const TestSupport::HostRun run = TestSupport::RunHostProcess(QV_HOST_BINARY, home,
        {"--assets", TestSupport::DemoAssetsPath().string(), "--save-dir", "save", "--seed", "1", "--calendar-start",
            "1767225600", "--seconds", "90", "--input", (input / "Tutorial.json").string(), "--input",
            (input / "NewPlayer.json").string()});
    ASSERT_EQ(run.code, 0) << TestSupport::LogTail(run.log);
    const std::string& log = run.log;

    const size_t tutorial = At(log, "RoomScene stage 1 config Stages/Chapter10000/Stage1");
    const size_t choice = At(log, "--- click Canvas/SkillSelect/Card1: pressed ---", tutorial);
    const size_t lastRoom = At(log, "Room 3 active", choice);
    const size_t won = At(log, "CommitAction Chapter_Complete 10000", lastRoom);
    const size_t mainPage = At(log, "Scene MainScene loaded", won);
    const size_t launched = At(log, "--- click Canvas/ViewRoot/MainRoot/MainView/ChapterPage/BtnPlay: pressed ---", mainPage);
    const size_t chapter1 = At(log, "RoomScene stage 1 config Stages/Chapter1/Stage1", launched);
    ASSERT_NE(tutorial, std::string::npos) << log;
    EXPECT_NE(choice, std::string::npos) << log;
    EXPECT_NE(lastRoom, std::string::npos) << log;
    ASSERT_NE(won, std::string::npos) << log;
    EXPECT_NE(mainPage, std::string::npos) << log;
    EXPECT_NE(launched, std::string::npos) << log;
    EXPECT_NE(chapter1, std::string::npos) << log;
    EXPECT_EQ(log.find("input script stopped"), std::string::npos) << "a wait never ended";

    // The squad fought its way through: some walkers fell before the win.
    int kills = 0;
    for (size_t at = At(log, "EnemyAttack kill", tutorial); at < won; at = At(log, "EnemyAttack kill", at + 1)) {
        ++kills;
    }
    EXPECT_GE(kills, 3);
    // The win deleted the run's snapshot and nothing wrote a piece of it again before the next run.
    const size_t deleted = At(log, "DelData save/chapterPauseTiny", tutorial);
    ASSERT_LT(deleted, won);
    const size_t rewritten = At(log, "SaveData save/chapterPause", deleted);
    EXPECT_GT(rewritten, At(log, "CommitAction Chapter_Start 1", won)) << log.substr(deleted, rewritten - deleted);
}

} // namespace
