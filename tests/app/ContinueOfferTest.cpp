/*
 * Plays the host in the test process on a copy of an interrupted save and answers the alert
 * through one of its two buttons. Play returns all that was printed, and the tests check it along
 * with the pause snapshot left on disk: continuing loads the battle and keeps the snapshot, giving
 * up stays on the main page and removes it.
 */
#include "app/Host.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The demo played headless on a save whose player is past the tutorial and whose run of chapter 1
// was interrupted: the main scene offers to continue it through the shared alert.
class ContinueOfferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        save = std::filesystem::temp_directory_path() / ("qvsquad-continue-" + std::to_string(::getpid()));
        TestSupport::CopyFixtureSave("InterruptedRun", save);
    }
    void TearDown() override { std::filesystem::remove_all(save); }

    // The argument is the last part of the button's path in the alert, BtnOk or BtnCancel. Call it
    // once per test, since the run changes the save that SetUp copied.
    std::string Play(const std::string& button)
    {
        App::HostOptions options;
        options.assets = TestSupport::DemoAssetsPath().string();
        options.saveDir = save.string();
        options.frames = 30;
        options.seed = 1;
        options.showUi = true;
        options.clicks = {{10, "Canvas/ViewRoot/PopupRoot/StageAlert/Dialog/" + button}};
        testing::internal::CaptureStdout();
        EXPECT_EQ(App::RunHost(options), 0);
        return testing::internal::GetCapturedStdout();
    }
    bool PauseSaved() const { return std::filesystem::exists(save / "chapterPause"); }

    std::filesystem::path save;
};

// Matched byte for byte against the UI dump, so the indentation, sizes and positions of both texts
// count as well as the words.
constexpr const char* kOffer = "          TxtTitle [680x60 at 0,190]  text \"Continue\"\n"
                               "          TxtDesc [680x200 at 0,40]  text \"Continue the interrupted run?\"\n";

TEST_F(ContinueOfferTest, ContinuingResumesTheRun)
{
    const std::string out = Play("BtnOk");
    const size_t shown = out.find("--- UI after loading MainScene");
    ASSERT_NE(shown, std::string::npos) << out;
    EXPECT_NE(out.find(kOffer, shown), std::string::npos) << out;
    EXPECT_NE(out.find("view layers:\nPopup: StageAlert\nMainView: MainRoot\n", shown), std::string::npos) << out;
    EXPECT_NE(out.find("--- click Canvas/ViewRoot/PopupRoot/StageAlert/Dialog/BtnOk: pressed ---"), std::string::npos);
    EXPECT_NE(out.find("--- UI after loading ChapterBattle"), std::string::npos) << out;
    EXPECT_TRUE(PauseSaved());
}

TEST_F(ContinueOfferTest, GivingUpEndsTheRunAndStaysOnTheMainPage)
{
    const std::string out = Play("BtnCancel");
    EXPECT_NE(out.find("--- click Canvas/ViewRoot/PopupRoot/StageAlert/Dialog/BtnCancel: pressed ---"),
        std::string::npos);
    EXPECT_EQ(out.find("--- UI after loading ChapterBattle"), std::string::npos) << out;
    // Only the final dump is searched for the alert: its name rightly appears earlier, in the
    // offer and in the click line.
    const size_t end = out.find("--- UI at the end");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(out.find("StageAlert", end), std::string::npos) << out.substr(end);
    EXPECT_FALSE(PauseSaved());
}

} // namespace
