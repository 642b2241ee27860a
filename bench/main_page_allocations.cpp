// The settled main page: a fresh save plays the tutorial as ./play.sh does (its first input
// script), comes back to the main page, and then stays there without input. Counts the heap
// allocations of the frames after its first second there.
#include "app/Host.h"
#include "engine/Application.h"
#include "engine/Scene.h"

#include "AllocationCount.h"
#include "AllocationTrace.h"
#include "PlayRoad.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

constexpr long kSettled = 1200;

void BM_MainPageAllocations(benchmark::State& state)
{
    static int runs = 0;
    if (++runs > 1) {
        state.SkipWithError("one run per process: run this benchmark without repetitions");
        return;
    }
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "qv_bench_main_page_allocations";
    std::string error;
    std::optional<App::HostOptions> options = BenchRoad::RoadOptions(save, error, 1);
    if (!options) {
        state.SkipWithError(error.c_str());
        return;
    }
    options->seconds.reset();
    options->frames = 20000;
    // QV_ALLOC_FRAMES=1 lists the frames that allocate on standard error; QV_ALLOC_TRACE=1 where.
    const bool list = std::getenv("QV_ALLOC_FRAMES") != nullptr;
    const bool trace = BenchTrace::Install();
    const long firstSecond = options->fps;
    bool battleSeen = false;
    long pageFrom = -1;
    long counted = 0;
    long allocatingFrames = 0;
    size_t allocations = 0;
    size_t before = 0;
    // Only the frame itself counts, not the host between frames.
    options->beforeFrame = [&](long frame) {
        BenchTrace::g_on = trace && pageFrom >= 0 && frame - pageFrom >= firstSecond;
        BenchTrace::g_frame = frame;
        before = BenchAlloc::Count();
    };
    options->afterFrame = [&](long frame) {
        const size_t made = BenchAlloc::Count() - before;
        BenchTrace::g_on = false;
        const std::string& scene = Engine::SceneManager::GetActiveScene().name();
        if (pageFrom < 0) {
            battleSeen = battleSeen || scene == "ChapterBattle";
            if (battleSeen && scene == "MainScene") {
                pageFrom = frame;
            }
            return;
        }
        if (frame - pageFrom < firstSecond) {
            return;
        }
        ++counted;
        if (made > 0) {
            ++allocatingFrames;
            allocations += made;
            if (list) {
                std::fprintf(stderr, "frame %ld: %zu allocations\n", frame, made);
            }
        }
        if (counted == kSettled) {
            Engine::Application::Quit();
        }
    };
    int code = 0;
    for (auto _ : state) {
        code = BenchRoad::RunSilent(*options, save);
    }
    if (trace) {
        BenchTrace::Print(40);
    }
    if (code != 0 || counted < kSettled) {
        state.SkipWithError("the main page was not reached, or not for long enough");
        return;
    }
    state.SetLabel("fresh save, tutorial, then the main page without input");
    state.counters["frames"] = static_cast<double>(counted);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_MainPageAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
