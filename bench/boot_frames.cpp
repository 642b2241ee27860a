// The boot as a player starts the game: the host from its boot scene ("Launch") through the login
// and the main scene's load to the main page, 240 frames on the simulated clock, each frame timed
// on the wall clock. Rows: a fresh save folder (the new player), a save past the tutorial, and a
// fresh folder on a slow disk (30 ms a flush), whose frames must not wait on it. Each row runs in
// a child process forked before the engine starts, so no row inherits another's stores.
#include "account/MgrDataWriter.h"
#include "app/Host.h"
#include "engine/Scene.h"

#include "ChildRow.h"
#include "PlayRoad.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kFrames = 240;

enum class Save { Fresh, PastTutorial, FreshSlowDisk };

struct RowResult {
    bool ok = false;
    double longestMs = 0.0;
    double longestFrame = 0.0;
    double medianMs = 0.0;
    double mainSceneFrame = 0.0;
    // Wall time from the first frame's start to the end of the frame that loaded the main scene.
    double toMainMs = 0.0;
    double totalMs = 0.0;
    char error[96] = {};
};

void Fail(RowResult& row, const char* error) { std::snprintf(row.error, sizeof(row.error), "%s", error); }

RowResult RunRow(Save save, const fs::path& work)
{
    RowResult row;
    const fs::path folder = work / "save";
    fs::create_directories(folder);
    if (save == Save::PastTutorial) {
        fs::copy(BenchRoad::kRoot / "tests" / "fixtures" / "saves" / "PastTutorial", folder, fs::copy_options::recursive);
    }
    if (save == Save::FreshSlowDisk) {
        Game::MgrDataWriter::Instance().SetFlushHook(
            [](const std::string&) { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
    }
    std::string error;
    std::vector<std::string> args = {"--assets", (BenchRoad::kRoot / "assets").string(), "--save-dir", folder.string(),
        "--seed", "1", "--calendar-start", "1767225600", "--frames", std::to_string(kFrames)};
    std::optional<App::HostOptions> options = App::ParseArguments(args, error);
    if (!options) {
        Fail(row, "bad arguments");
        return row;
    }
    std::vector<double> times(static_cast<size_t>(kFrames), 0.0);
    Clock::time_point frameStart;
    Clock::time_point first;
    long mainAt = 0;
    options->beforeFrame = [&](long frame) {
        frameStart = Clock::now();
        if (frame == 1) {
            first = frameStart;
        }
    };
    options->afterFrame = [&](long frame) {
        const auto now = Clock::now();
        if (frame >= 1 && frame <= kFrames) {
            times[static_cast<size_t>(frame - 1)] = std::chrono::duration<double, std::milli>(now - frameStart).count();
        }
        if (mainAt == 0 && Engine::SceneManager::GetActiveScene().name() == "MainScene") {
            mainAt = frame;
            row.toMainMs = std::chrono::duration<double, std::milli>(now - first).count();
        }
    };
    BenchRoad::NullBuffer quiet;
    std::streambuf* const out = std::cout.rdbuf(&quiet);
    const int code = App::RunHost(*options);
    std::cout.rdbuf(out);
    if (code != 0) {
        Fail(row, "the host failed");
        return row;
    }
    if (mainAt == 0) {
        Fail(row, "the main scene never loaded");
        return row;
    }
    const auto longest = std::max_element(times.begin(), times.end());
    row.longestMs = *longest;
    row.longestFrame = static_cast<double>(longest - times.begin() + 1);
    for (const double ms : times) {
        row.totalMs += ms;
    }
    std::vector<double> sorted = times;
    std::nth_element(sorted.begin(), sorted.begin() + kFrames / 2, sorted.end());
    row.medianMs = sorted[kFrames / 2];
    row.mainSceneFrame = static_cast<double>(mainAt);
    row.ok = true;
    return row;
}

void BM_Boot(benchmark::State& state)
{
    const auto save = static_cast<Save>(state.range(0));
    RowResult row;
    for (auto _ : state) {
        row = BenchChild::RunRowInChild<RowResult>(
            "qvsquad-bench-boot-", [save](const fs::path& work) { return RunRow(save, work); });
        state.SetIterationTime(row.longestMs * 1e-3);
    }
    if (!row.ok) {
        state.SkipWithError(row.error);
        return;
    }
    static constexpr const char* kLabels[] = {"fresh save", "past the tutorial", "fresh save, 30 ms a flush"};
    state.SetLabel(kLabels[state.range(0)]);
    state.counters["longest_ms"] = row.longestMs;
    state.counters["longest_frame"] = row.longestFrame;
    state.counters["median_ms"] = row.medianMs;
    state.counters["main_frame"] = row.mainSceneFrame;
    state.counters["to_main_ms"] = row.toMainMs;
    state.counters["frames_ms"] = row.totalMs;
}
// The time per iteration is the boot's longest frame.
BENCHMARK(BM_Boot)
    ->ArgName("save")
    ->Arg(static_cast<int>(Save::Fresh))
    ->Arg(static_cast<int>(Save::PastTutorial))
    ->Arg(static_cast<int>(Save::FreshSlowDisk))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
