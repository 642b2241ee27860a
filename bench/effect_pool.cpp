// A warm pooled effect's whole life (create, place, time out on the unscaled clock, go back to
// the pool) against the same pool fetch and return done by hand, frame included in both, with
// the heap allocations per iteration of each (none once warm), and the frame alone.
#include "engine/Engine.h"
#include "framework/effect/GameEffectSpace.h"
#include "framework/pool/GameObjectPool.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

class Gun : public Engine::Component {
    QV_COMPONENT(Gun, Engine::Component, "Bench.Gun")

public:
    Game::GameEffectSpace effect;
    QV_FIELDS(effect)
};
QV_REGISTER_TYPE(Gun)

Gun* MakeGun()
{
    static Gun* gun = [] {
        const auto root = std::filesystem::temp_directory_path() / "qvsquad-bench-effect";
        std::filesystem::create_directories(root / "Bench");
        std::ofstream(root / "Bench" / "Spark.prefab")
            << R"({ "name": "Spark", "scale": [2, 2, 2], "children": [ { "name": "Glow" } ] })";
        std::ofstream(root / "Bench" / "Gun.prefab") << R"({ "name": "Gun",
            "components": [ { "type": "Bench.Gun", "effect": { "prefab": "Bench/Spark", "playDuration": 0,
              "instanceAmountLimit": 4, "scale1": 3, "scale2": 2, "playTransform": { "ref": "Muzzle" }, "posSpace": 0 } } ],
            "children": [ { "name": "Muzzle", "position": [0, 1, 1] } ] })";
        Engine::Runtime::Settings settings;
        settings.assetsPath = root;
        settings.persistentDataPath = root / "save";
        Engine::Runtime::Initialize(settings);
        Engine::Debug::SetLogEnabled(false);
        return Engine::Instantiate(Engine::Resources::LoadTemplate("Bench/Gun"))->GetComponent<Gun>();
    }();
    return gun;
}

constexpr double kFrame = 1.0 / 60.0;

void BM_WarmPooledEffectPlayAndReturn(benchmark::State& state)
{
    Gun* gun = MakeGun();
    // Warm: the pool, its store, the instance's timer component and the frame's lists exist.
    for (int i = 0; i < 4; ++i) {
        gun->effect.CreateEffect();
        Engine::Runtime::Frame(kFrame);
    }
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        Engine::GameObject* go = gun->effect.CreateEffect();
        benchmark::DoNotOptimize(go);
        Engine::Runtime::Frame(kFrame); // its lifetime of 0 ends in this frame's update
    }
    BenchAlloc::Report(state, before);
    if (gun->effect.instanceCount() != 0) {
        state.SkipWithError("the effect did not go back");
    }
}
BENCHMARK(BM_WarmPooledEffectPlayAndReturn);

void BM_PoolFetchReturnByHand(benchmark::State& state)
{
    Gun* gun = MakeGun();
    const Engine::GameObject* spark = gun->effect.prefab.get();
    Engine::Transform* muzzle = gun->transform()->Find("Muzzle");
    Utility::GameObjectPool::Return(Utility::GameObjectPool::Fetch(spark));
    Engine::Runtime::Frame(kFrame);
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        Engine::GameObject* go = Utility::GameObjectPool::Fetch(spark);
        go->transform()->SetParent(muzzle, false);
        benchmark::DoNotOptimize(go);
        Engine::Runtime::Frame(kFrame);
        Utility::GameObjectPool::Return(go);
    }
    BenchAlloc::Report(state, before);
}
BENCHMARK(BM_PoolFetchReturnByHand);

void BM_FrameAlone(benchmark::State& state)
{
    MakeGun();
    Engine::Runtime::Frame(kFrame);
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        Engine::Runtime::Frame(kFrame);
    }
    BenchAlloc::Report(state, before);
}
BENCHMARK(BM_FrameAlone);

} // namespace
