/*
 * Turns command-line arguments into HostOptions and runs the game with them until it quits,
 * reaches a frame or time limit, or loses its input script. RunHost checks the folders, starts the
 * runtime, then sets up settings, calendar and random seed before it loads the boot scene, so that
 * the scene's own start-up already runs with them. In the loop, the input script and the caller's
 * hooks stand on both sides of Runtime::Frame, and the clicks and pictures due after that frame
 * follow. The log goes to standard output, fatal errors to standard error.
 */
#include "app/Host.h"

#include "app/BattlePicture.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiDriver.h"
#include "framework/ui/ViewStack.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

namespace App {

namespace {
// The visible screen, then the layer of every view the main scene's view stack holds.
std::string DumpUi()
{
    std::string out = Engine::UiDriver::Dump();
    // Without a view stack the text ends after the visible screen.
    if (const Game::ViewStack* stack = Game::ViewStack::getInstance()) {
        out += "view layers:\n" + stack->DescribeLayers();
    }
    return out;
}

// The whole text must be the number: for "12x" stol stops after two of three characters, so the
// result is false. Empty text and numbers out of range make stol throw, which also gives false.
// After a false, out may already have changed.
bool ParseLong(const std::string& text, long& out)
{
    try {
        size_t used = 0;
        out = std::stol(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

bool ParseDouble(const std::string& text, double& out)
{
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        // stod also accepts "inf" and "nan"; these are refused here, since a comparison such as s
        // < 0 would let them through.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
} // namespace

// ParseArguments does not read this text, so an option or default changed there has to be changed
// here as well.
std::string Usage()
{
    return "usage: qvsquad [options]\n"
           "  --assets DIR     content folder (default: assets)\n"
           "  --save-dir DIR   persistent-data folder for saves (default: save)\n"
           "  --frames N       stop after N frames (default: 600 when no --seconds)\n"
           "  --seconds S      stop after S seconds of play\n"
           "  --fps N          frames per second of the simulated clock (default: 60)\n"
           "  --realtime       run on the wall clock instead of the simulated one\n"
           "  --seed N         seed of the engine's random source\n"
           "  --release        behave as a release build (the log goes quiet after start-up)\n"
           "  --show-ui        print the visible user interface (and the layer of each open view)\n"
           "                   after each scene load and at the end\n"
           "  --click PATH[@N] press the button at an object path after frame N (default 1); repeatable\n"
           "  --picture FILE@N write an SVG top view of what the battle camera sees after frame N;\n"
           "                   repeatable\n"
           "  --input FILE     play the touches, presses and waits of a JSON input script (see the\n"
           "                   README); repeatable: each script plays once the one before is done\n"
           "  --calendar-start UNIX  the device calendar starts at these Unix seconds and runs with\n"
           "                   the simulated clock (default: the system clock)\n"
           "  --scene NAME     start in this scene instead of the boot scene\n"
           "  --help           show this text\n";
}

// Stops at the first bad argument and returns nothing, with the reason in error. The caller must
// pass error in empty: several branches keep a text already in it instead of writing their own. A
// repeated option with a single value keeps the last one, while clicks, pictures and input scripts
// add up.
std::optional<HostOptions> ParseArguments(const std::vector<std::string>& args, std::string& error)
{
    HostOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so "--seed
        // --release" reads "--release" as the seed and then fails as a number.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "missing value after " + a;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--release") {
            o.release = true;
        } else if (a == "--show-ui") {
            o.showUi = true;
        } else if (a == "--click") {
            if (!value(v)) {
                return std::nullopt;
            }
            long frame = 1;
            // The last @ divides path and frame, so a path may contain one itself if a frame
            // follows: "a@b@5" is path "a@b" at frame 5, while "a@b" alone is refused.
            const size_t at = v.rfind('@');
            // A press goes after a frame: frame 0 would never come.
            if (at != std::string::npos && (!ParseLong(v.substr(at + 1), frame) || frame < 1)) {
                error = "--click takes PATH or PATH@FRAME with a whole frame number, 1 or more";
                return std::nullopt;
            }
            const std::string path = at == std::string::npos ? v : v.substr(0, at);
            if (path.empty()) {
                error = "--click needs an object path";
                return std::nullopt;
            }
            o.clicks.emplace_back(frame, path);
        } else if (a == "--picture") {
            if (!value(v)) {
                return std::nullopt;
            }
            long frame = 0;
            const size_t at = v.rfind('@');
            // Unlike a click, a picture has no default frame, so the @ is required; at position 0
            // the file name would be empty.
            if (at == std::string::npos || at == 0 || !ParseLong(v.substr(at + 1), frame) || frame < 1) {
                error = "--picture takes FILE@FRAME with a whole frame number, 1 or more";
                return std::nullopt;
            }
            o.pictures.emplace_back(frame, v.substr(0, at));
        } else if (a == "--input") {
            if (!value(v)) {
                return std::nullopt;
            }
            std::optional<InputScript> script = InputScript::Load(v, error);
            if (!script) {
                return std::nullopt;
            }
            // The first script becomes the input and later ones are joined to its end, in the
            // order of the command line.
            if (!o.input) {
                o.input = std::move(script);
            } else if (!o.input->Append(*script, error)) {
                // Puts the file in front, so that with several scripts the message tells which one
                // did not fit.
                error = v + ": " + error;
                return std::nullopt;
            }
        } else if (a == "--calendar-start") {
            long n = 0;
            // Up to the end of year 9999.
            if (!value(v) || !ParseLong(v, n) || n < 0 || n > 253402300799L) {
                // If the value was missing, the helper has already written its message, which is
                // kept; the same pattern serves the other numeric options.
                error = error.empty() ? "--calendar-start takes whole Unix seconds, 0 or more" : error;
                return std::nullopt;
            }
            o.calendarStart = n;
        } else if (a == "--assets") {
            if (!value(o.assets)) {
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) {
                return std::nullopt;
            }
            // RunHost reads an empty scene name as no choice and would quietly start the default
            // scene.
            if (o.scene.empty()) {
                error = "--scene needs a scene name";
                return std::nullopt;
            }
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) {
                return std::nullopt;
            }
            if (o.saveDir.empty()) {
                error = "--save-dir needs a folder";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            long n = 0;
            // 0 is allowed: the boot scene is loaded, but no frame is run.
            if (!value(v) || !ParseLong(v, n) || n < 0) {
                error = error.empty() ? "--frames takes a whole number of frames, 0 or more" : error;
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseDouble(v, s) || s < 0) {
                error = error.empty() ? "--seconds takes a number of seconds, 0 or more" : error;
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--fps") {
            long n = 0;
            if (!value(v) || !ParseLong(v, n) || n < 1 || n > 1000) {
                error = error.empty() ? "--fps takes a whole number from 1 to 1000" : error;
                return std::nullopt;
            }
            o.fps = static_cast<int>(n);
        } else if (a == "--seed") {
            long n = 0;
            // The upper limit is the largest 32-bit value, so the cast below loses nothing.
            if (!value(v) || !ParseLong(v, n) || n < 0 || n > 0xFFFFFFFFL) {
                error = error.empty() ? "--seed takes a whole number from 0 to 4294967295" : error;
                return std::nullopt;
            }
            o.seed = static_cast<unsigned>(n);
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    return o;
}

namespace {
// The device calendar of a repeatable run: a fixed start moved on by the simulated clock.
class SimulatedCalendarClock final : public Engine::CalendarClock {
public:
    explicit SimulatedCalendarClock(double start) : _start(start) {}
    // Follows engine time, so the calendar moves on by the same steps as the game: a start of 1000
    // reads 1010 after ten seconds of play.
    double UnixSeconds() const override { return _start + Engine::Time::realtimeSinceStartupAsDouble(); }
    // A fixed zone without offset keeps the machine's own time zone out of the run.
    int UtcOffsetSecondsAt(int64_t) const override { return 0; }
    std::string ZoneId() const override { return "UTC"; }

private:
    double _start;
};

// Found at start, so that progress is not lost save after save.
bool SaveFolderWritable(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The result of creating the folder is not looked at; what counts is whether a folder is there
    // now, be it new or old.
    if (!std::filesystem::is_directory(folder, ec)) {
        return false;
    }
    const std::filesystem::path probe = folder / ".qvsquad-write-probe";
    // A real write is tried, as permissions alone do not show a full or read-only disk. The flush
    // comes before the stream is tested, or the text might still sit in the buffer.
    const bool written = static_cast<bool>(std::ofstream(probe, std::ios::trunc) << "probe" << std::flush);
    std::filesystem::remove(probe, ec);
    return written;
}

// Saves are written aside and renamed over: a "*.tmp" left behind is a write a kill cut short,
// never the only copy of anything.
std::vector<std::filesystem::path> RemoveHalfWrittenFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    // The error-code forms do not throw: a folder that cannot be listed ends the walk, and what
    // was found up to then is still removed.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".tmp") {
            removed.push_back(it->path());
        }
    }
    // Removal waits until the walk is over, because deleting entries under a running directory
    // iterator leaves open what it visits next.
    for (const std::filesystem::path& file : removed) {
        std::filesystem::remove(file, ec);
    }
    return removed;
}
} // namespace

// Returns 2 when a folder is unusable or the input script failed, 1 when the settings or the boot
// scene cannot be used, and otherwise the application's own exit code. The help option is not
// looked at here, so the caller has to deal with it first.
int RunHost(const HostOptions& options)
{
    using namespace Engine;
    // Added before the runtime starts, so that messages from its start-up are printed too.
    const int sink = Debug::AddSink([](LogLevel level, const std::string& text) {
        const char* prefix = level == LogLevel::Error ? "[error] " : (level == LogLevel::Warning ? "[warning] " : "");
        std::cout << prefix << text << '\n';
    });
    // Removes the sink on every way out, the early returns included.
    struct SinkGuard {
        int id;
        ~SinkGuard() { Debug::RemoveSink(id); }
    } sinkGuard{sink};

    Runtime::Settings settings;
    settings.assetsPath = options.assets;
    settings.persistentDataPath = options.saveDir;
    // Both folder checks come before Runtime::Initialize, so these returns need no Shutdown.
    if (!std::filesystem::is_directory(settings.assetsPath)) {
        std::cerr << "qvsquad: assets folder not found: " << options.assets << '\n';
        return 2;
    }
    if (!SaveFolderWritable(settings.persistentDataPath)) {
        std::cerr << "qvsquad: save folder cannot be written: " << options.saveDir << '\n';
        return 2;
    }
    // Done before the runtime starts, when no save of this run can be under way; a later sweep
    // could take a temporary file that is still being written.
    const std::vector<std::filesystem::path> halfWritten = RemoveHalfWrittenFiles(settings.persistentDataPath);
    Runtime::Initialize(settings);
    if (options.release) {
        Application::SetDebugBuild(false);
    }
    for (const std::filesystem::path& file : halfWritten) {
        Debug::Log("half-written " + file.string() + " removed");
    }
    // Missing: the defaults. Present but unreadable: the game would run on settings nobody chose.
    const auto project = Resources::LoadText("ProjectSettings");
    const Json projectSettings = project ? ParseJson(*project) : Json::object();
    if (!projectSettings.is_object()) {
        // Flushed first, so that the log stands before the error when both streams go to the same
        // place.
        std::cout.flush();
        std::cerr << "qvsquad: fatal: ProjectSettings.json is not a JSON object\n";
        Runtime::Shutdown();
        return 1;
    }
    Application::LoadSettings(projectSettings);
    Physics::LoadSettings(projectSettings);
    // A scene without objects runs nothing: the game would wait behind its loading view for ever.
    struct WatchGuard {
        Event<Scene, LoadSceneMode>::Id id;
        ~WatchGuard() { SceneManager::sceneLoaded().Remove(id); }
    } emptySceneWatch{SceneManager::sceneLoaded().Add([](Scene scene, LoadSceneMode) {
        // This applies to every scene loaded during the run, not just the first.
        if (scene.rootCount() == 0) {
            const std::string error = "Scene '" + scene.name() + "' has no objects";
            Debug::LogError(error);
            Application::QuitOnFatalError(error);
        }
    })};
    // Without this option the calendar is left as it is, even though the frames may run on
    // simulated time.
    if (options.calendarStart) {
        Calendar::SetClock(std::make_shared<SimulatedCalendarClock>(static_cast<double>(*options.calendarStart)));
    }
    // A copy, because the script moves on as it plays while the options are constant.
    std::optional<InputScript> input = options.input;
    // A given seed makes the random numbers repeatable; without one, the clock's low 32 bits make
    // runs differ.
    Random::InitState(options.seed.value_or(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFFFF)));

    if (options.showUi) {
        SceneManager::sceneLoaded().Add([](Scene scene, LoadSceneMode) {
            // Printed once the frame is over, so the screens have set themselves up.
            const std::string name = scene.name();
            // The name is captured by value, since the callback runs after this handler and its
            // local variables are gone.
            Runtime::CallAtEndOfFrame([name] {
                std::cout << "--- UI after loading " << name << " (frame " << Time::frameCount() << ") ---\n"
                          << DumpUi();
            });
        });
    }

    // The command line goes before the project setting, and "Launch" is used when the setting is
    // missing or not a string.
    const Json boot = Application::Setting("bootScene");
    const std::string bootScene =
        !options.scene.empty() ? options.scene : (boot.is_string() ? boot.get<std::string>() : "Launch");
    bool booted = false;
    // Success is seen through the event, so the handler must be in place before LoadScene. Once
    // true, booted stays true, even if the boot scene loads another scene straight away.
    const auto bootWatch = SceneManager::sceneLoaded().Add([&booted, &bootScene](Scene scene, LoadSceneMode) {
        booted = booted || scene.name() == bootScene;
    });
    SceneManager::LoadScene(bootScene);
    // The handler refers to local variables and has done its work once LoadScene is back.
    SceneManager::sceneLoaded().Remove(bootWatch);
    if (!booted) {
        // Nothing would ever run: say so and fail rather than idle to the frame limit.
        std::cout.flush();
        std::cerr << "qvsquad: Scene '" << bootScene << "' couldn't be loaded\n";
        Runtime::Shutdown();
        return 1;
    }

    const double frameSeconds = 1.0 / options.fps;
    // -1 means no frame limit, as when just a time is given. With both options, whichever is
    // reached first ends the run; with neither, 600 frames make 10 seconds at the default 60 per
    // second.
    const long frameLimit = options.frames.value_or(options.seconds ? -1 : 600);
    const auto wallStart = std::chrono::steady_clock::now();
    auto last = wallStart;
    long frames = 0;
    bool scriptFailed = false;
    // Asked before each frame, so a quit requested while the boot scene loads ends the run without
    // a single frame.
    while (!Application::quitRequested()) {
        if (frameLimit >= 0 && frames >= frameLimit) {
            break;
        }
        double dt = frameSeconds;
        if (options.realtime) {
            // The frame rate sets only the earliest start of the next frame. The step is then
            // measured, so after a slow frame the game is given the longer time that really
            // passed.
            std::this_thread::sleep_until(last + std::chrono::duration<double>(frameSeconds));
            const auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        // Added fractions such as 1/60 can end just below a whole second; without the small
        // allowance, a run of one second could take a 61st frame.
        if (options.seconds && Time::realtimeSinceStartupAsDouble() + 1e-9 >= *options.seconds) {
            break;
        }
        if (input) {
            // The coming frame is passed with its number counted from 1, the same count that
            // clicks, pictures and the after-frame calls use.
            input->BeforeFrame(frames + 1);
        }
        if (options.beforeFrame) {
            options.beforeFrame(frames + 1);
        }
        Runtime::Frame(dt);
        ++frames;
        // Called before the script is checked, so the caller still hears of the frame in which a
        // script fails.
        if (options.afterFrame) {
            options.afterFrame(frames);
        }
        if (input && !input->AfterFrame(frames)) {
            // A script that lost its way would press the wrong things from here on.
            std::cout << input->error() << '\n';
            scriptFailed = true;
            // Leaves before the clicks and pictures of this frame.
            break;
        }
        // The whole list is searched after each frame, so the options may come in any order;
        // presses for the same frame follow the command line. They come before the pictures, so a
        // picture of that frame is taken after them.
        for (const auto& [frame, path] : options.clicks) {
            if (frame == frames) {
                const bool pressed = UiDriver::Click(path);
                // A refused press is reported and the run goes on.
                std::cout << "--- click " << path << ": " << (pressed ? "pressed" : "refused") << " ---\n";
            }
        }
        // Pictures only read the scene and speak on standard error: the log stays that of the run.
        for (const auto& [frame, file] : options.pictures) {
            // A picture that fails is reported too, without ending the run or changing the exit
            // code.
            if (frame == frames && !App::BattlePicture::Write(file)) {
                std::cerr << "qvsquad: picture " << file << " cannot be written\n";
            }
        }
    }
    // A limit or a quit can come before the script is through; this is only noted and is no
    // failure. The position counts from 0, so it is printed plus one.
    if (input && !scriptFailed && !input->finished()) {
        std::cout << "--- input script stopped before event " << input->nextEvent() + 1 << " ---\n";
    }
    if (options.showUi) {
        // Must come before the shutdown, while the screens still exist.
        std::cout << "--- UI at the end (frame " << Time::frameCount() << ") ---\n" << DumpUi();
    }
    // The game hears of the quit while the runtime is still up, so that it can react before
    // everything is taken down.
    Runtime::SendApplicationQuit();
    Runtime::Shutdown();
    std::cout.flush();
    // The errors that ended the game, whether or not the log was on.
    for (const std::string& error : Application::fatalErrors()) {
        std::cerr << "qvsquad: fatal: " << error << '\n';
    }
    // A failed script outranks the application's exit code, so a run that went off its script does
    // not pass for a good one.
    if (scriptFailed) {
        std::cerr << "qvsquad: " << input->error() << '\n';
        return 2;
    }
    return Application::exitCode();
}

} // namespace App
