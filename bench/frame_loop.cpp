// One frame of the engine loop over a crowd of updating components, and a template copy.
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Engine::Component {
    QV_COMPONENT(Spinner, Engine::Component, "Bench.Spinner")
public:
    float speed = 90.0f;
    QV_FIELDS(speed)
    void Update() override { transform()->Rotate(Engine::Vector3(0, speed * Engine::Time::deltaTime(), 0)); }
};
QV_REGISTER_TYPE(Spinner)

void BM_FrameWithComponents(benchmark::State& state)
{
    Engine::Debug::SetLogEnabled(false);
    std::vector<Engine::GameObject*> objects;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Spinner");
        go->AddComponent<Spinner>();
        objects.push_back(go);
    }
    for (auto _ : state) {
        Engine::Runtime::Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Runtime::Shutdown();
}
BENCHMARK(BM_FrameWithComponents)->Arg(256)->Arg(2048);

void BM_InstantiateAndDestroy(benchmark::State& state)
{
    Engine::Debug::SetLogEnabled(false);
    Engine::GameObject* source = Engine::GameObject::Create("Source");
    source->AddComponent<Spinner>();
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject::Create("Child")->transform()->SetParent(source->transform());
    }
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::Instantiate(source);
        Engine::Destroy(copy);
        Engine::Runtime::Frame(1.0 / 60.0);
    }
    Engine::Runtime::Shutdown();
}
BENCHMARK(BM_InstantiateAndDestroy);

} // namespace
