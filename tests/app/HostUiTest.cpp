/*
 * Checks how the host takes clicks from its command line, first by parsing options alone and then
 * by a full run inside the test process. The run plays a small project written to a temporary
 * directory, and its captured standard output is searched for the UI dumps, the click reports and
 * the probe's log line. The button reaches the probe through scene data alone, so the names
 * registered here must match the strings in the scene.
 */
#include "app/Host.h"
#include "support/EngineTest.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace HostUiTests {

class ClickProbe : public Engine::Component {
    QV_COMPONENT(ClickProbe, Engine::Component, "Test.ClickProbe")

public:
    void Pressed(int n) { Engine::Debug::Log("probe pressed " + std::to_string(n)); }
};
QV_REGISTER_TYPE(ClickProbe)
QV_REGISTER_METHODS(ClickProbe, Pressed)

} // namespace HostUiTests

namespace {

TEST(HostUiTest, ClickOptionsAreParsed)
{
    std::string error;
    // The part after @ is the frame and goes first in the pair; a click without it gets frame 1.
    const auto ok = App::ParseArguments({"--show-ui", "--click", "Canvas/Ok@12", "--click", "Canvas/Back"}, error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_TRUE(ok->showUi);
    ASSERT_EQ(ok->clicks.size(), 2u);
    EXPECT_EQ(ok->clicks[0], (std::pair<long, std::string>{12, "Canvas/Ok"}));
    EXPECT_EQ(ok->clicks[1], (std::pair<long, std::string>{1, "Canvas/Back"}));
    for (const char* bad : {"Canvas/Ok@x", "@3", "Canvas/Ok@-1"}) {
        EXPECT_FALSE(App::ParseArguments({"--click", bad}, error).has_value()) << bad;
    }
}

TEST(HostUiTest, ShowsTheScreenAndPressesButtonsByPath)
{
    const auto root = std::filesystem::temp_directory_path() / ("qvsquad-hostui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Scenes");
    std::ofstream(root / "ProjectSettings.json") << R"({ "bootScene": "Menu" })";
    std::ofstream(root / "Scenes" / "Menu.scene") << R"({ "name": "Menu", "objects": [
      { "name": "Canvas", "transform": { "type": "Engine.RectTransform" },
        "components": [ { "type": "Engine.Canvas" }, { "type": "Test.ClickProbe" } ],
        "children": [
          { "name": "Ok", "transform": { "type": "Engine.RectTransform", "sizeDelta": [300, 90] },
            "components": [ { "type": "Engine.Button",
              "onClick": [ { "target": { "ref": "Canvas", "component": "Test.ClickProbe" }, "method": "Pressed", "arg": 5 } ] } ],
            "children": [ { "name": "Label", "transform": { "type": "Engine.RectTransform" },
              "components": [ { "type": "Engine.Text", "text": "OK" } ] } ] } ] } ] })";
    App::HostOptions options;
    options.assets = root.string();
    options.saveDir = (root / "save").string();
    options.frames = 3;
    options.seed = 1;
    options.showUi = true;
    // Both clicks fall on frame 2 of 3. The second names no object in the scene, and the run must
    // still return 0.
    options.clicks = {{2, "Canvas/Ok"}, {2, "Canvas/Missing"}};
    testing::internal::CaptureStdout();
    const int code = App::RunHost(options);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Ok is centred on the canvas: (1080 - 300) / 2 = 390 and (1920 - 90) / 2 = 915. Label gives
    // no sizeDelta and comes out at 100x100.
    EXPECT_NE(out.find("--- UI after loading Menu (frame 1) ---\nCanvas [1080x1920 at 0,0]  canvas\n"
                       "  Ok [300x90 at 0,0]  button screen 390,915 300x90\n    Label [100x100 at 0,0]  text \"OK\"\n"),
        std::string::npos)
        << out;
    // The probe's line must stand directly before the report, so the listener has run by the time
    // the click is reported; 5 is the arg in the scene.
    EXPECT_NE(out.find("probe pressed 5\n--- click Canvas/Ok: pressed ---"), std::string::npos) << out;
    EXPECT_NE(out.find("--- click Canvas/Missing: refused ---"), std::string::npos) << out;
    EXPECT_NE(out.find("--- UI at the end (frame 3) ---"), std::string::npos) << out;
    std::filesystem::remove_all(root);
}

} // namespace
