// Buttons pressed by touches at their places on the screen, as a finger presses them, on two
// screen sizes; each size in a host process of its own, since the screen is measured once.
#include "HostProcess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// A rectangle left at its zero defaults is how RectOf reports a button it could not find, so tests
// check that w is above 0 before aiming a touch at cx() and cy().
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
};

// Each test plays the host twice on the same seed, calendar start and screen size: a probe run
// whose printed UI tells where the button is, then a run whose input script touches that place.
// The touch only lands if both runs lay out the screen alike, so what changes the layout must
// change in both. The parameter is the screen's width and height.
class TouchPressTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override
    {
        const auto [w, h] = GetParam();
        // The process id keeps test processes running side by side apart; the width does the same
        // for the screen sizes, so two sizes of equal width would share a folder name.
        _root = std::filesystem::temp_directory_path() /
            ("qvsquad-touch-" + std::to_string(::getpid()) + "-" + std::to_string(w));
        std::filesystem::remove_all(_root);
        // The demo content with the screen size set in its settings.
        const auto demo = TestSupport::DemoAssetsPath();
        std::filesystem::create_directories(_root / "assets");
        // Everything but the settings is linked rather than copied. The settings file has to be
        // left out: writing it through a link would change the demo content itself.
        for (const auto& entry : std::filesystem::directory_iterator(demo)) {
            if (entry.path().filename() != "ProjectSettings.json") {
                std::filesystem::create_directory_symlink(entry.path(), _root / "assets" / entry.path().filename());
            }
        }
        std::ifstream in(demo / "ProjectSettings.json");
        Engine::Json settings = Engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
        settings["screenWidth"] = w;
        settings["screenHeight"] = h;
        std::ofstream(_root / "assets" / "ProjectSettings.json") << settings.dump();
    }
    // remove_all deletes the links without following them, so the demo content stays.
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Gives the run the shared flags first, then `args`; a script, if not empty, is written into
    // the run's own home and passed as --input.
    HostProcess::Result Play(const std::string& save, const std::vector<std::string>& args, const std::string& script = "")
    {
        // The counter gives each run a new folder, run0 then run1, so the second run does not
        // start on what the probe left.
        HostProcess process(_root / ("run" + std::to_string(_runs++)));
        process.UseAssets(_root / "assets");
        process.UseSave(save);
        std::vector<std::string> all = {"--seed", "1", "--calendar-start", "1767225600", "--show-ui"};
        all.insert(all.end(), args.begin(), args.end());
        if (!script.empty()) {
            const auto file = process.home() / "touches.json";
            std::ofstream(file) << script;
            all.push_back("--input");
            all.push_back(file.string());
        }
        return process.Run(QV_HOST_BINARY, all);
    }

    // The screen rectangle --show-ui printed for the first button named `name` after `after`.
    static ScreenRect RectOf(const std::string& log, const std::string& after, const std::string& name)
    {
        ScreenRect r;
        size_t at = log.find(after);
        // The leading space and the " [" make the whole name match, so a longer name that merely
        // ends in `name` is passed over.
        at = at == std::string::npos ? at : log.find(" " + name + " [", at);
        const size_t end = at == std::string::npos ? at : log.find('\n', at);
        if (at == std::string::npos) {
            return r;
        }
        // Only the button's own line is read; otherwise a button printed without a rectangle would
        // take the numbers of a later one.
        const std::string line = log.substr(at, end - at);
        const size_t screen = line.find("button screen ");
        if (screen != std::string::npos) {
            // 14 is the length of "button screen ". `sep` swallows the single character inside
            // each pair, so "10,20 30,40" would read as x 10, y 20, w 30, h 40.
            std::istringstream in(line.substr(screen + 14));
            char sep = 0;
            in >> r.x >> sep >> r.y >> r.w >> sep >> r.h;
        }
        return r;
    }

    // `when` is a raw JSON member such as "after": 1. The result is two script steps, down and up,
    // without a trailing comma, so the caller puts the commas around it.
    static std::string Tap(float x, float y, const char* when)
    {
        return std::string("{") + when + ", \"touch\": \"down\", \"x\": " + std::to_string(x) + ", \"y\": " +
            std::to_string(y) + "},\n {\"after\": 2, \"touch\": \"up\"}";
    }

    std::filesystem::path _root;
    int _runs = 0;
};

TEST_P(TouchPressTest, AnAlertsOkPressedByTouchAfterATouchBesideItThatPressedNothing)
{
    const std::string ok = "Canvas/ViewRoot/PopupRoot/StageAlert/Dialog/BtnOk";
    const HostProcess::Result probe = Play("InterruptedRun", {"--frames", "30"});
    const ScreenRect r = RectOf(probe.log, "StageAlert", "BtnOk");
    ASSERT_GT(r.w, 0) << probe.log;
    const auto [w, h] = GetParam();
    EXPECT_LE(r.x + r.w, static_cast<float>(w));
    EXPECT_LE(r.y + r.h, static_cast<float>(h));

    // Beside the button, on the dialog: nothing; then on the button: the run goes on.
    const std::string script = "[{\"wait\": \"" + ok + "\", \"timeout\": 300},\n " + Tap(r.x - 30, r.cy(), "\"after\": 1") +
        ",\n " + Tap(r.cx(), r.cy(), "\"after\": 30") + ",\n {\"wait\": \"scene:ChapterBattle\", \"timeout\": 300}]";
    const HostProcess::Result run = Play("InterruptedRun", {"--frames", "200"}, script);
    // Prints just the log's last 3000 characters; the size check keeps the unsigned subtraction
    // from wrapping on a shorter log.
    EXPECT_EQ(run.code, 0) << run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0);
    EXPECT_NE(run.log.find("--- UI after loading ChapterBattle"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("input script stopped"), std::string::npos);
    EXPECT_EQ(run.log.find("--- click"), std::string::npos) << "no click shortcut was used";
}

TEST_P(TouchPressTest, AViewsBackButtonPressedByTouchCloses)
{
    const std::string open = "Canvas/ViewRoot/MainRoot/BtnViews@10";
    const HostProcess::Result probe = Play("PastTutorial", {"--frames", "60", "--click", open});
    const size_t end = probe.log.find("--- UI at the end");
    ASSERT_NE(end, std::string::npos) << probe.log;
    ASSERT_NE(probe.log.find("DemoViewA", end), std::string::npos) << probe.log.substr(end);
    // Cutting the log at the final UI print measures the button with the view open, not at an
    // earlier print.
    const ScreenRect r = RectOf(probe.log.substr(end), "DemoViewA", "BtnBack");
    ASSERT_GT(r.w, 0) << probe.log.substr(end);

    // The touch waits for frame 40, well after the click that opens the view, and leaves frames
    // before the run's end at 80 for the view to close.
    const std::string script = "[{\"frame\": 40, \"touch\": \"down\", \"x\": " + std::to_string(r.cx()) +
        ", \"y\": " + std::to_string(r.cy()) + "},\n {\"after\": 2, \"touch\": \"up\"}]";
    const HostProcess::Result run = Play("PastTutorial", {"--frames", "80", "--click", open}, script);
    EXPECT_EQ(run.code, 0);
    const size_t runEnd = run.log.find("--- UI at the end");
    ASSERT_NE(runEnd, std::string::npos) << run.log;
    // Searched from the final print only, since the view was rightly open earlier in the run.
    EXPECT_EQ(run.log.find("Secondary: DemoViewA", runEnd), std::string::npos) << run.log.substr(runEnd);
}

// The suffix, such as 1080x1920, uses only letters and digits because GoogleTest accepts no "-" or
// space in a parameter's name.
INSTANTIATE_TEST_SUITE_P(Screens, TouchPressTest,
    ::testing::Values(std::make_pair(1080, 1920), std::make_pair(720, 1280)),
    [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

} // namespace

namespace {

// The tutorial played to its win by touches and waits alone: the skill card is pressed where a
// finger finds it on the screen.
TEST(TouchOnlyTutorialTest, TouchesAndWaitsPlayTheTutorialToItsWin)
{
    const HostProcess process(std::filesystem::temp_directory_path() / ("qvsquad-touchtutorial-" + std::to_string(::getpid())));
    const HostProcess::Result run = process.Run(QV_HOST_BINARY, {"--seed", "1", "--calendar-start", "1767225600",
        "--seconds", "120", "--input", (TestSupport::DemoAssetsPath() / "Input" / "TutorialTouch.json").string()});
    EXPECT_EQ(run.code, 0) << run.log.substr(run.log.size() > 3000 ? run.log.size() - 3000 : 0);
    EXPECT_EQ(run.log.find("\"click\""), std::string::npos);
    EXPECT_EQ(run.log.find("--- click"), std::string::npos);
    // The first card holds the first skill offered.
    const std::string offers = "SkillSelect offers ";
    const size_t first = run.log.find(offers);
    ASSERT_NE(first, std::string::npos) << run.log;
    // Takes the rest of the line after the prefix: with the prefix at 100 and the newline at 120,
    // the length is 120 - 100 - 19 = 1 character.
    const std::string skill = run.log.substr(first + offers.size(), run.log.find('\n', first) - first - offers.size());
    // The closing newline makes the match exact: an offered 10 is not satisfied by a picked 101.
    EXPECT_NE(run.log.find("SkillSelect picked " + skill + "\n"), std::string::npos) << "the first card, " << skill;
    EXPECT_NE(run.log.find("StageCtrl win at stage 1"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Scene MainScene loaded"), std::string::npos);
    EXPECT_EQ(run.log.find("input script stopped"), std::string::npos);
    std::filesystem::remove_all(process.home());
}

} // namespace
