// Instantiating and destroying a chapter 1 monster, a monster's drop and a room's pickups once
// warm, their nested records copied member by member beside through their JSON form, with the
// heap allocations per copy. Copies are made under an inactive holder, so that only the copy is
// measured (no creation step runs). With QV_ALLOC_TRACE set, the call stacks that allocate in
// the timed copies are printed at the end (run one benchmark with --benchmark_filter).
#include "engine/Engine.h"

#include "AllocationCount.h"
#include "AllocationTrace.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

Engine::GameObject* Holder()
{
    static Engine::GameObject* holder = [] {
        Engine::Runtime::Settings settings;
        settings.assetsPath = QV_BENCH_ASSETS_DIR;
        settings.persistentDataPath = std::filesystem::temp_directory_path() / "qvsquad-bench-monster-copy";
        Engine::Runtime::Initialize(settings);
        Engine::Debug::SetLogEnabled(false);
        Engine::GameObject* go = Engine::GameObject::Create("Holder");
        go->SetActive(false);
        return go;
    }();
    return holder;
}

void MonsterCopy(benchmark::State& state, const char* path, bool direct)
{
    Engine::GameObject* holder = Holder();
    const Engine::GameObject* monster = Engine::Resources::LoadTemplate(path);
    if (monster == nullptr) {
        state.SkipWithError("no such template");
        return;
    }
    Engine::JsonDetail::DirectRecordCopy() = direct;
    // Warm: copies made, destroyed and freed, so their storage is kept.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 16; ++i) {
            Engine::Destroy(Engine::Instantiate(monster, holder->transform()));
        }
        Engine::Runtime::Frame(1.0 / 60.0);
    }
    static const bool trace = BenchTrace::Install();
    const size_t before = BenchAlloc::Count();
    int n = 0;
    for (auto _ : state) {
        BenchTrace::g_on = trace;
        BenchTrace::g_frame = n;
        Engine::GameObject* go = Engine::Instantiate(monster, holder->transform());
        benchmark::DoNotOptimize(go);
        Engine::Destroy(go);
        BenchTrace::g_on = false;
        if (++n % 16 == 0) {
            Engine::Runtime::Frame(1.0 / 60.0);
        }
    }
    BenchAlloc::Report(state, before);
    if (trace) {
        BenchTrace::Print(40);
    }
    Engine::JsonDetail::DirectRecordCopy() = true;
}

BENCHMARK_CAPTURE(MonsterCopy, shooter_direct, "Battle/Enemies/Chapter1/Shooter", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterCopy, shooter_json, "Battle/Enemies/Chapter1/Shooter", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterCopy, charger_direct, "Battle/Enemies/Chapter1/Charger", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterCopy, charger_json, "Battle/Enemies/Chapter1/Charger", false)->Unit(benchmark::kMicrosecond);
// What a monster's death drops (the chapter's drop rows name it) and a room's pickups.
BENCHMARK_CAPTURE(MonsterCopy, drop_coin_direct, "Drops/DropCoin", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterCopy, drop_coin_json, "Drops/DropCoin", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterCopy, pickup_coin_direct, "Drops/Chapter1/Coin", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterCopy, pickup_coin_json, "Drops/Chapter1/Coin", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterCopy, pickup_heart_direct, "Drops/Chapter1/Heart", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonsterCopy, pickup_heart_json, "Drops/Chapter1/Heart", false)->Unit(benchmark::kMicrosecond);

} // namespace
