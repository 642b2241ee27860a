// One frame of the engine loop by number of components, a tenth of them on active objects, beside
// an empty frame: the cost follows the active components, and a warm frame allocates nothing.
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

namespace {

class Spinner : public Engine::Component {
    QV_COMPONENT(Spinner, Engine::Component, "Bench.Spinner")
public:
    float speed = 90.0f;
    QV_FIELDS(speed)
    void Update() override { transform()->Rotate(Engine::Vector3(0, speed * Engine::Time::deltaTime(), 0)); }
    void LateUpdate() override { angle += speed; }
    float angle = 0.0f;
};
QV_REGISTER_TYPE(Spinner)

// range(0) components, one in range(1) on an active object.
void BM_Frame(benchmark::State& state)
{
    Engine::Debug::SetLogEnabled(false);
    const int count = static_cast<int>(state.range(0));
    const int activeEvery = static_cast<int>(state.range(1));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Spinner");
        go->AddComponent<Spinner>();
        if (activeEvery == 0 || i % activeEvery != 0) {
            go->SetActive(false);
        }
    }
    Engine::Runtime::RunFrames(10); // warm
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        Engine::Runtime::Frame(1.0 / 60.0);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(BenchAlloc::Count() - before), benchmark::Counter::kAvgIterations);
    state.counters["active"] = activeEvery == 0 ? 0 : (count + activeEvery - 1) / activeEvery;
    Engine::Runtime::Shutdown();
}
// The empty frame is the reference; then a tenth active at three sizes, and all of 1000 active.
BENCHMARK(BM_Frame)->ArgNames({"components", "activeEvery"})
    ->Args({0, 0})->Args({100, 10})->Args({1000, 10})->Args({10000, 10})->Args({1000, 1});

} // namespace
