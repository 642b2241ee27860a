// The new player's road as ./play.sh plays it, with the heap allocations of every frame counted:
// of the battle frames after each battle's first second, how many allocate at all and how much.
// A battle is a stay in the battle scene, from the frame it is loaded to the frame it is left;
// only the frames themselves count (not the host's input script between them).
// The log goes nowhere, as a pipe would take it, so that only the game's own allocations count.
#include "app/Host.h"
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

struct RoadCounts {
    long battles = 0;
    long warmFrames = 0;
    long allocatingFrames = 0;
    size_t allocations = 0;
    size_t worst = 0;
};

void BM_RoadAllocations(benchmark::State& state)
{
    static int runs = 0;
    if (++runs > 1) {
        state.SkipWithError("one run per process: run this benchmark without repetitions");
        return;
    }
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "qv_bench_road_allocations";
    std::string error;
    std::optional<App::HostOptions> options = BenchRoad::RoadOptions(save, error);
    if (!options) {
        state.SkipWithError(error.c_str());
        return;
    }
    // QV_ALLOC_FRAMES=1 lists the warm battle frames that allocate on standard error; QV_ALLOC_TRACE=1
    // prints where they allocate.
    const bool list = std::getenv("QV_ALLOC_FRAMES") != nullptr;
    const bool trace = BenchTrace::Install();
    const long firstSecond = options->fps;
    RoadCounts counts;
    bool inBattle = false;
    bool battleBefore = false;
    long battleStart = 0;
    size_t before = 0;
    size_t traced = 0;
    // Only the frame itself counts, not the input script between frames.
    options->beforeFrame = [&](long frame) {
        battleBefore = Engine::SceneManager::GetActiveScene().name() == "ChapterBattle";
        if (battleBefore && !inBattle) {
            ++counts.battles;
            battleStart = frame;
        }
        inBattle = battleBefore;
        BenchTrace::g_on = trace && battleBefore && frame - battleStart >= firstSecond;
        traced = BenchTrace::g_count;
        BenchTrace::g_frame = frame;
        before = BenchAlloc::Count();
    };
    options->afterFrame = [&](long frame) {
        const size_t made = BenchAlloc::Count() - before;
        BenchTrace::g_on = false;
        // A frame that leaves the battle (the next scene loading) is not a battle frame.
        const bool battle = battleBefore && Engine::SceneManager::GetActiveScene().name() == "ChapterBattle";
        if (!battle || frame - battleStart < firstSecond) {
            BenchTrace::g_count = traced;
            return;
        }
        ++counts.warmFrames;
        if (made > 0) {
            ++counts.allocatingFrames;
            counts.allocations += made;
            counts.worst = std::max(counts.worst, made);
            if (list) {
                std::fprintf(stderr, "frame %ld: %zu allocations\n", frame, made);
            }
        }
    };
    int code = 0;
    for (auto _ : state) {
        code = BenchRoad::RunSilent(*options, save);
    }
    if (trace) {
        BenchTrace::Print(40);
    }
    if (code != 0) {
        state.SkipWithError("the host failed");
        return;
    }
    state.SetLabel("./play.sh's road: battle frames after each battle's first second");
    const double warm = static_cast<double>(std::max(counts.warmFrames, 1L));
    state.counters["battles"] = static_cast<double>(counts.battles);
    state.counters["warm_frames"] = static_cast<double>(counts.warmFrames);
    state.counters["allocating_pct"] = 100.0 * static_cast<double>(counts.allocatingFrames) / warm;
    state.counters["allocs_per_frame"] = static_cast<double>(counts.allocations) / warm;
    state.counters["worst_frame"] = static_cast<double>(counts.worst);
}
BENCHMARK(BM_RoadAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
