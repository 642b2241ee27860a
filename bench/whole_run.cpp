// Chapter 1 simulated headless through the host, as fast as the machine goes: the save past the
// tutorial, the chapter page's start button, then the chapter's input script. Reports simulated
// game seconds per CPU second. The script that plays the chapter to its win is used when the
// content has it; until then the squad walk script stands in. The label says which ran.
#include "app/Host.h"
#include "app/InputScript.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kAssets = QV_BENCH_ASSETS_DIR;
const std::filesystem::path kPastTutorial = kAssets.parent_path() / "tests" / "fixtures" / "saves" / "PastTutorial";
constexpr const char* kPlay = "Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage/BtnPlay";
constexpr int kFps = 60;
// The win script's run: to the win view closed and the main page back, as the chapter's own test
// plays it.
constexpr double kWinSeconds = 130.0;
// The walk script plays this much of the chapter.
constexpr double kWalkSeconds = 300.0;

void BM_WholeRun(benchmark::State& state)
{
    // The host keeps process-wide singletons: a second run in the same process does not replay the first.
    static int runs = 0;
    if (++runs > 1) {
        state.SkipWithError("one run per process: run this benchmark without repetitions");
        return;
    }
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "qv_bench_whole_run";
    std::string error;
    std::string scriptName = "Chapter1Win.json";
    std::optional<App::InputScript> script = App::InputScript::Load((kAssets / "Input" / scriptName).string(), error);
    const bool toTheWin = script.has_value();
    if (!toTheWin) {
        scriptName = "SquadWalk.json";
        script = App::InputScript::Load((kAssets / "Input" / scriptName).string(), error);
    }
    if (!script) {
        state.SkipWithError(("no input script: " + error).c_str());
        return;
    }
    const double limit = toTheWin ? kWinSeconds : kWalkSeconds;
    bool pressesPlay = false;
    for (const App::InputScript::Event& e : script->events()) {
        pressesPlay = pressesPlay || (e.kind == App::InputScript::Kind::Click && e.path == kPlay);
    }

    double cpu = 0.0;
    double simulated = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(save);
        std::filesystem::copy(kPastTutorial, save, std::filesystem::copy_options::recursive);
        App::HostOptions options;
        options.assets = kAssets.string();
        options.saveDir = save.string();
        options.seconds = limit;
        options.fps = kFps;
        options.seed = 1;
        options.release = true;
        options.calendarStart = 1798761600; // a fixed calendar: the run must not depend on the day
        options.input = script;
        if (!pressesPlay) {
            options.clicks = {{10, kPlay}};
        }
        // The run's log is not what is measured: it goes to a string.
        std::ostringstream log;
        std::streambuf* const out = std::cout.rdbuf(log.rdbuf());
        const std::clock_t start = std::clock();
        const int code = App::RunHost(options);
        cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        std::cout.rdbuf(out);
        // The game may quit before the limit.
        simulated += std::min(limit, Engine::Time::realtimeSinceStartupAsDouble());
        if (code != 0) {
            state.SkipWithError("the host failed");
        } else if (log.str().find("--- input script stopped") != std::string::npos) {
            state.SkipWithError("the input script did not reach its end");
        }
    }
    std::filesystem::remove_all(save);
    state.SetLabel(scriptName + (toTheWin ? " (chapter 1 to its win)" : " (stand-in: chapter 1 walked into)"));
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["game_s_per_cpu_s"] = cpu > 0.0 ? simulated / cpu : 0.0;
}
BENCHMARK(BM_WholeRun)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
