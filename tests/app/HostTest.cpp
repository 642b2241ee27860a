/*
 * Tests the host's command line and its start and end, mostly by calling App::RunHost in the test
 * process on small content folders written for the occasion. The exit codes checked are 0 for a
 * normal end, 1 for a fatal error or a boot scene that cannot be used, and 2 for a missing assets
 * folder or a save folder that cannot be written. Messages are read by capturing the standard
 * streams around each run, and temporary folders are removed afterwards.
 */
#include "app/Host.h"
#include "framework/core/QvMain.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace HostTests {

// Ends the game in its first frame: on a fatal error, or normally after an unrelated error.
class Quitter : public Engine::Component {
    QV_COMPONENT(Quitter, Engine::Component, "Test.Quitter")

public:
    // Listed in QV_FIELDS, so the scene file can set it by name.
    bool fatal = false;
    QV_FIELDS(fatal)

    void Start() override
    {
        if (fatal) {
            QV::QvMain::QuitGame("Config/Probe broken");
        } else {
            // Logged before the normal quit, to show that an error in the same frame does not turn
            // the exit code into a failure.
            Engine::Debug::LogError("an error the game runs past");
            QV::QvMain::QuitGame();
        }
    }
};
// The scene text names the component as Test.Quitter, so the type has to be registered before a
// scene that uses it is loaded.
QV_REGISTER_TYPE(Quitter)

} // namespace HostTests

namespace {

// The process id keeps test programs that run at the same time out of each other's folders. Within
// one process the same name gives the same folder, so each user removes it when done.
std::filesystem::path TempRoot(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("qvsquad-" + name + "-" + std::to_string(::getpid()));
}

// A content folder whose boot scene holds one quitter; runs the host on it.
struct QuitRun {
    int code = 0;
    std::string out;
    std::string err;
};
QuitRun RunQuitter(bool fatal, bool release)
{
    const auto root = TempRoot("quit");
    std::filesystem::create_directories(root / "Scenes");
    // The stream is a temporary: it is closed at the end of this statement, so the scene is
    // complete on disk before the host reads it.
    std::ofstream(root / "Scenes" / "Launch.scene") << R"({ "name": "Launch", "objects": [
      { "name": "Q", "components": [ { "type": "Test.Quitter", "fatal": )" << (fatal ? "true" : "false") << " } ] } ] }";
    App::HostOptions options;
    options.assets = root.string();
    options.saveDir = (root / "save").string();
    // The quitter should end the run in its first frame; the limit ends it after five should the
    // quit not work.
    options.frames = 5;
    options.seed = 1;
    options.release = release;
    QuitRun run;
    // Both captures begin before the run and end after it, which lets callers check what went to
    // the error stream apart from the ordinary log.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.code = App::RunHost(options);
    run.err = testing::internal::GetCapturedStderr();
    run.out = testing::internal::GetCapturedStdout();
    std::filesystem::remove_all(root);
    return run;
}

TEST(HostArgumentsTest, BadCommandLinesAreRefusedWithAReason)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Each expected text need only occur within the reported error. A click may leave out its
    // frame but a picture may not, and frames count from 1 in both, so @0 is refused. The words
    // nan and inf are listed because common number parsers accept them, though neither can be a
    // length of play.
    const Case cases[] = {
        {{"--frames"}, "missing value after --frames"},
        {{"--frames", "x"}, "--frames takes a whole number"},
        {{"--fps", "0"}, "--fps takes a whole number from 1 to 1000"},
        {{"--seconds", "-1"}, "--seconds takes a number"},
        {{"--seed", "-3"}, "--seed takes a whole number"},
        {{"--bogus"}, "unknown argument: --bogus"},
        {{"--seconds", "nan"}, "--seconds takes a number"},
        {{"--seconds", "inf"}, "--seconds takes a number"},
        {{"--save-dir", ""}, "--save-dir needs a folder"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--click", "Canvas/Ok@0"}, "--click takes PATH or PATH@FRAME"},
        {{"--picture", "view.svg"}, "--picture takes FILE@FRAME"},
        {{"--picture", "view.svg@0"}, "--picture takes FILE@FRAME"},
        {{"--picture", "@5"}, "--picture takes FILE@FRAME"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a reason left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(App::ParseArguments(c.args, error).has_value()) << c.args[0];
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    const auto ok =
        App::ParseArguments({"--assets", "a", "--frames", "12", "--fps", "30", "--seed", "9", "--realtime"}, error);
    // Stops the test here on a refusal, since the checks below dereference the result.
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
    // The engine's clock is still readable after the run and shows that exactly the requested
    // frames were played.
    EXPECT_EQ(Engine::Time::frameCount(), 30);
    std::filesystem::remove_all(options.saveDir);
}

TEST(HostRunTest, MissingAssetsFolderIsABadCommandLine)
{
    App::HostOptions options;
    options.assets = "/nonexistent/qvsquad-assets";
    // The host reports this by its return value, 2, rather than by ending the test process.
    EXPECT_EQ(App::RunHost(options), 2);
}

TEST(HostRunTest, AFatalQuitExitsOneAndReportsTheErrorEvenInARelease)
{
    // The release flag is on here: whatever that mode changes in the output, the reason for a
    // fatal quit must still reach the error stream.
    const QuitRun run = RunQuitter(true, true);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("Config/Probe broken"), std::string::npos) << run.err;
}

TEST(HostRunTest, ANormalQuitInAFrameWithAnErrorExitsZero)
{
    const QuitRun run = RunQuitter(false, false);
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("[error] an error the game runs past"), std::string::npos) << run.out;
    // The logged error belongs to the ordinary output; the error stream stays empty on a normal
    // quit.
    EXPECT_EQ(run.err, "");
}

TEST(HostRunTest, ABootSceneThatCannotBeLoadedExitsOne)
{
    const auto root = TempRoot("noboot");
    // The folder exists but holds no scene, so the run gets past the check for missing assets and
    // fails at loading, with 1 instead of 2.
    std::filesystem::create_directories(root);
    App::HostOptions options;
    options.assets = root.string();
    options.saveDir = (root / "save").string();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = App::RunHost(options);
    const std::string err = testing::internal::GetCapturedStderr();
    // The text is not needed, but the capture must be ended so that a later test can start its
    // own.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("Scene 'Launch' couldn't be loaded"), std::string::npos) << err;
    // The failure comes before any frame is played.
    EXPECT_EQ(Engine::Time::frameCount(), 0);
    std::filesystem::remove_all(root);
}

TEST(HostRunTest, BrokenProjectSettingsAndAnEmptyBootSceneAreFatal)
{
    struct Case {
        const char* what;
        const char* settings; // null: no file
        const char* scene;
        const char* error;
    };
    // The first two cases pair broken settings with a usable scene, so the settings alone can
    // cause the failure. The third has no settings file and a scene that parses but holds nothing.
    // In each case the run must end with 1 and name the cause.
    const Case cases[] = {
        {"settings that do not parse", "{ \"bootScene\": ", R"({ "name": "Launch", "objects": [ { "name": "A" } ] })",
            "ProjectSettings.json is not a JSON object"},
        {"settings that are a list", "[1, 2]", R"({ "name": "Launch", "objects": [ { "name": "A" } ] })",
            "ProjectSettings.json is not a JSON object"},
        {"an empty boot scene", nullptr, R"({ "name": "Launch", "objects": [] })", "Scene 'Launch' has no objects"},
    };
    for (const Case& c : cases) {
        const auto root = TempRoot("fatal");
        std::filesystem::create_directories(root / "Scenes");
        std::ofstream(root / "Scenes" / "Launch.scene") << c.scene;
        if (c.settings != nullptr) {
            std::ofstream(root / "ProjectSettings.json") << c.settings;
        }
        App::HostOptions options;
        options.assets = root.string();
        options.saveDir = (root / "save").string();
        options.frames = 5;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = App::RunHost(options);
        const std::string err = testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 1) << c.what;
        EXPECT_NE(err.find(c.error), std::string::npos) << c.what << ": " << err;
        // The cases share one folder name: without this, the settings file of the second would
        // still be there for the third, which needs none.
        std::filesystem::remove_all(root);
    }
}

TEST(HostRunTest, FilesAKillLeftHalfWrittenAreRemovedAtStart)
{
    const auto root = TempRoot("halfwritten");
    std::filesystem::create_directories(root / "save" / "data");
    // Cut off in the middle of a key, as an interrupted write would leave it. The finished file
    // beside it shows that only the temporary one is removed.
    std::ofstream(root / "save" / "data" / "root.tmp") << "{\"saveObj\":{\"co";
    std::ofstream(root / "save" / "data" / "keep.json") << "{}";
    App::HostOptions options;
    options.assets = TestSupport::DemoAssetsPath().string();
    options.saveDir = (root / "save").string();
    // One frame is enough, as the removal happens at start.
    options.frames = 1;
    options.seed = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(App::RunHost(options), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "data" / "root.tmp"));
    EXPECT_TRUE(std::filesystem::exists(root / "save" / "data" / "keep.json"));
    EXPECT_NE(out.find("root.tmp removed"), std::string::npos);
    std::filesystem::remove_all(root);
}

TEST(HostRunTest, ASaveFolderThatCannotBeWrittenIsRefusedAtStart)
{
    const auto root = TempRoot("rosave");
    std::filesystem::create_directories(root);
    // A folder cannot be created beneath a plain file whatever rights the user has, so this fails
    // even for an account that ignores folder permissions.
    std::ofstream(root / "file") << "not a folder";
    App::HostOptions options;
    options.assets = TestSupport::DemoAssetsPath().string();
    options.saveDir = (root / "file" / "save").string(); // under a plain file
    testing::internal::CaptureStderr();
    // Refused like a bad argument, with 2, although the assets themselves are good.
    EXPECT_EQ(App::RunHost(options), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("save folder cannot be written"), std::string::npos);
    std::filesystem::remove_all(root);
}

} // namespace
