// Local avoidance for a crowd: every agent asks for its step and takes half of it, as the
// monsters do in a frame, through the bucket grid beside testing every agent (the same deltas
// bit for bit), by crowd size, with the heap allocations per frame.
#include "engine/Engine.h"
#include "engine/pathfinding/AvoidanceAgent.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

using namespace Engine;

namespace {

// A crowd as dense as a room full of monsters: about one agent per square unit.
std::vector<AvoidanceAgent*>& Crowd(int count)
{
    static bool initialized = false;
    if (!initialized) {
        Runtime::Initialize(Runtime::Settings{});
        initialized = true;
    }
    static std::vector<AvoidanceAgent*> agents;
    for (AvoidanceAgent* a : agents) {
        Destroy(a->gameObject());
    }
    agents.clear();
    Runtime::Frame(1.0 / 60.0);
    std::mt19937 rng(static_cast<uint32_t>(count));
    const float side = std::sqrt(static_cast<float>(count));
    std::uniform_real_distribution<float> pos(0.0f, side);
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("agent");
        go->transform()->SetPosition({pos(rng), 0.0f, pos(rng)});
        AvoidanceAgent* a = go->AddComponent<AvoidanceAgent>();
        // Each heads for a point of its own, so that the crowd stays spread over the room.
        a->SetTarget({pos(rng), 0.0f, pos(rng)}, 3.0f, 5.0f);
        agents.push_back(a);
    }
    return agents;
}

void CrowdFrame(benchmark::State& state, bool grid)
{
    std::vector<AvoidanceAgent*>& agents = Crowd(static_cast<int>(state.range(0)));
    const float dt = 1.0f / 60.0f;
    const auto frame = [&] {
        for (AvoidanceAgent* a : agents) {
            const Vector3 d = grid ? a->CalculateMovementDelta(dt) : a->CalculateMovementDeltaByScan(dt);
            Transform* t = a->transform();
            t->SetPosition(t->position() + d * 0.5f);
        }
    };
    for (int i = 0; i < 10; ++i) {
        frame(); // warm
    }
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        frame();
    }
    BenchAlloc::Report(state, before);
}

void BM_CrowdGrid(benchmark::State& state) { CrowdFrame(state, true); }
void BM_CrowdEveryAgent(benchmark::State& state) { CrowdFrame(state, false); }
BENCHMARK(BM_CrowdGrid)->ArgName("agents")->Arg(60)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdEveryAgent)->ArgName("agents")->Arg(60)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
