/*
 * Runs the whole host inside the test process on a private copy of a fixture save, presses the
 * chapter page's start button and reads the outcome from standard output. With the UI dumps
 * switched on, the printed text shows which scene was loaded and what it displayed.
 */
#include "app/Host.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The demo played headless on a save past the tutorial with no interrupted run: the main page
// shows the chapter page, and its start button launches chapter 1.
class ChapterPagePlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        save = std::filesystem::temp_directory_path() / ("qvsquad-chapterpage-" + std::to_string(::getpid()));
        TestSupport::CopyFixtureSave("PastTutorial", save);
    }
    void TearDown() override { std::filesystem::remove_all(save); }

    std::filesystem::path save;
};

TEST_F(ChapterPagePlayTest, TheStartButtonLaunchesChapterOne)
{
    App::HostOptions options;
    options.assets = TestSupport::DemoAssetsPath().string();
    options.saveDir = save.string();
    options.frames = 30;
    options.seed = 1;
    options.showUi = true;
    // Pressed at frame 10 of 30: the page has time to appear first, and enough frames remain for
    // the battle scene to load.
    options.clicks = {{10, "Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage/BtnPlay"}};
    testing::internal::CaptureStdout();
    EXPECT_EQ(App::RunHost(options), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    // Later searches start here, so text printed before the main scene's dump cannot satisfy them.
    const size_t shown = out.find("--- UI after loading MainScene");
    ASSERT_NE(shown, std::string::npos) << out;
    EXPECT_NE(out.find("ChapterPage", shown), std::string::npos) << out;
    EXPECT_NE(out.find("text \"Chapter 1\"", shown), std::string::npos) << out;
    EXPECT_NE(out.find("--- click Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage/BtnPlay: pressed ---"), std::string::npos)
        << out;
    EXPECT_NE(out.find("--- UI after loading ChapterBattle"), std::string::npos) << out;
}

} // namespace
