// A warm pool's fetch and return of a template against instantiating and destroying it.
#include "engine/Engine.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GoPoolService.h"
#include "framework/core/QvMain.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

Engine::GameObject* BulletTemplate()
{
    static Engine::GameObject* bullet = [] {
        const auto root = std::filesystem::temp_directory_path() / "qvsquad-bench-pool";
        std::filesystem::create_directories(root / "Bench");
        std::ofstream(root / "Bench" / "Bullet.prefab")
            << R"({ "name": "Bullet", "position": [0, 1, 0],
                    "children": [ { "name": "Body", "children": [ { "name": "Trail" } ] }, { "name": "Hit" } ] })";
        Engine::Runtime::Settings settings;
        settings.assetsPath = root;
        settings.persistentDataPath = root / "save";
        Engine::Runtime::Initialize(settings);
        return Engine::Resources::LoadTemplate("Bench/Bullet");
    }();
    return bullet;
}

void BM_WarmPoolFetchReturn(benchmark::State& state)
{
    Engine::GameObject* bullet = BulletTemplate();
    // Warm: the pool and its store exist before timing.
    Utility::GameObjectPool::Return(Utility::GameObjectPool::Fetch(bullet));
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        Engine::GameObject* go = Utility::GameObjectPool::Fetch(bullet);
        benchmark::DoNotOptimize(go);
        Utility::GameObjectPool::Return(go);
    }
    BenchAlloc::Report(state, before);
}
BENCHMARK(BM_WarmPoolFetchReturn);

void BM_InstantiateDestroy(benchmark::State& state)
{
    Engine::GameObject* bullet = BulletTemplate();
    // Warm: a frame's worth of copies made, destroyed and freed, so their storage is kept.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 256; ++i) {
            Engine::Destroy(Engine::Instantiate(bullet));
        }
        Engine::Runtime::Frame(1.0 / 60.0);
    }
    const size_t before = BenchAlloc::Count();
    int n = 0;
    for (auto _ : state) {
        Engine::GameObject* go = Engine::Instantiate(bullet);
        benchmark::DoNotOptimize(go);
        Engine::Destroy(go);
        // Destroyed objects' memory goes at the end of a frame.
        if (++n % 256 == 0) {
            Engine::Runtime::Frame(1.0 / 60.0);
        }
    }
    BenchAlloc::Report(state, before);
}
BENCHMARK(BM_InstantiateDestroy);

} // namespace
