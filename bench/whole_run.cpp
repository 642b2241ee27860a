// The new player's road simulated headless through the host, as fast as the machine goes: the
// arguments are read from ./play.sh, so the run plays exactly what it plays without arguments
// (on a fresh save: the tutorial, chapter 1 won, the shop, the hero screen, chapter 1 lost), only into a temporary
// save folder. Reports the game seconds played, CPU and wall-clock time, and game seconds per
// CPU second.
#include "app/Host.h"
#include "engine/Time.h"

#include "PlayRoad.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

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
    const std::optional<App::HostOptions> options = BenchRoad::RoadOptions(save, error);
    if (!options) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double limit = options->seconds.value_or(0.0);

    double cpu = 0.0;
    double wall = 0.0;
    double simulated = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(save);
        // The run's log is not what is measured: it goes to a string.
        std::ostringstream log;
        std::streambuf* const out = std::cout.rdbuf(log.rdbuf());
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t start = std::clock();
        const int code = App::RunHost(*options);
        cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::cout.rdbuf(out);
        // The game may quit before the limit.
        simulated += limit > 0.0 ? std::min(limit, Engine::Time::realtimeSinceStartupAsDouble())
                                 : Engine::Time::realtimeSinceStartupAsDouble();
        if (code != 0) {
            state.SkipWithError("the host failed");
        } else if (log.str().find("--- input script stopped") != std::string::npos) {
            state.SkipWithError("an input script did not reach its end");
        }
    }
    std::filesystem::remove_all(save);
    state.SetLabel("./play.sh's road: tutorial, chapter 1 won, shop, hero screen, chapter 1 lost");
    const double n = static_cast<double>(state.iterations());
    state.counters["game_s"] = simulated / n;
    state.counters["cpu_s"] = cpu / n;
    state.counters["wall_s"] = wall / n;
    state.counters["game_s_per_cpu_s"] = cpu > 0.0 ? simulated / cpu : 0.0;
}
BENCHMARK(BM_WholeRun)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
