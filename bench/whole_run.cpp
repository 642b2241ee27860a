// A whole run simulated headless: the demo from a fresh save through the new player's road (the
// tutorial, then chapter 1 by its input script), as fast as the machine goes. Reports simulated
// game seconds per CPU second.
#include "app/Host.h"
#include "app/InputScript.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

namespace {

void BM_WholeRun(benchmark::State& state)
{
    const double simulated = static_cast<double>(state.range(0));
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "qv_bench_whole_run";
    double cpu = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(save);
        App::HostOptions options;
        options.assets = QV_BENCH_ASSETS_DIR;
        options.saveDir = save.string();
        options.seconds = simulated;
        options.seed = 1;
        options.release = true;
        options.calendarStart = 1798761600; // a fixed calendar: the run must not depend on the day
        std::string error;
        if (auto script = App::InputScript::Load(std::string(QV_BENCH_ASSETS_DIR) + "/Input/NewPlayer.json", error)) {
            options.input = std::move(*script);
        }
        const std::clock_t start = std::clock();
        const int code = App::RunHost(options);
        cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        if (code != 0) {
            state.SkipWithError("the host failed");
        }
    }
    std::filesystem::remove_all(save);
    state.counters["game_s_per_cpu_s"] = cpu > 0.0 ? simulated * static_cast<double>(state.iterations()) / cpu : 0.0;
}
// The host keeps process-wide singletons: one run per process.
BENCHMARK(BM_WholeRun)->ArgNames({"seconds"})->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
