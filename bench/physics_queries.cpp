// Physics queries against 500 colliders with the grid broad phase, beside the same queries
// testing every collider; path requests on a 100 x 100 grid graph.
#include "engine/Engine.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

using namespace Engine;

namespace {

// Colliders and query inputs are drawn once from a fixed seed. There are 256 probes and as many
// directions, a power of two, so the benchmarks can cycle through them with a mask of 255.
struct QueryScene {
    std::vector<Vector3> probes;
    std::vector<Vector3> directions;
    QueryScene()
    {
        Runtime::Initialize(Runtime::Settings{});
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-50.0f, 50.0f);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < 500; ++i) {
            GameObject* go = GameObject::Create("c");
            go->transform()->SetPosition({pos(rng), unit(rng), pos(rng)});
            switch (i % 3) {
            case 0: go->AddComponent<SphereCollider>()->SetRadius(0.5f); break;
            case 1: go->AddComponent<BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f}); break;
            default: go->AddComponent<CapsuleCollider>(); break;
            }
        }
        // Reaches 60 units each way, past the 50 from which colliders and probes are drawn.
        GameObject::Create("ground")->AddComponent<BoxCollider>()->SetSize({120.0f, 0.1f, 120.0f});
        for (int i = 0; i < 256; ++i) {
            probes.emplace_back(pos(rng), 1.0f, pos(rng));
            // No vertical part, so the rays run level at the probes' height of 1.
            directions.push_back(Math::Normalize(Vector3(pos(rng), 0.0f, pos(rng))));
        }
    }
};

// Built on the first call and then shared, so the grid and brute force runs query identical
// colliders with identical inputs.
QueryScene& Scene()
{
    static QueryScene scene;
    return scene;
}

void OverlapSphere(benchmark::State& state, bool broadPhase)
{
    QueryScene& scene = Scene();
    // The switch is global and outlasts this benchmark, so each query benchmark sets it on entry,
    // whichever ran before.
    Physics::SetBroadPhaseEnabled(broadPhase);
    std::array<Collider*, 256> buffer{};
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index: query 256 uses probe 0 again. Changing the number of probes
        // means changing the mask too.
        const int n = Physics::OverlapSphereNonAlloc(scene.probes[i++ & 255], 3.0f, buffer);
        benchmark::DoNotOptimize(n);
    }
}

void RaycastFirstHit(benchmark::State& state, bool broadPhase)
{
    QueryScene& scene = Scene();
    Physics::SetBroadPhaseEnabled(broadPhase);
    RaycastHit hit;
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ & 255;
        const bool found = Physics::Raycast(scene.probes[k], scene.directions[k], hit, 30.0f, Physics::kAllLayers);
        benchmark::DoNotOptimize(found);
    }
}

// A 100 x 100 graph away from the query scene, with 300 obstacles; built after the query
// benchmarks ran, so they see only their 500 colliders.
struct PathScene {
    GridGraph graph;
    std::vector<std::pair<Vector3, Vector3>> requests;
    // Static because the constructor calls it to initialize graph, before its own body runs.
    static GridGraphSettings Settings()
    {
        GridGraphSettings s;
        s.center = {300.0f, 0.0f, 0.0f};
        s.obstacleMask = LayerMask::GetMask({"Obstacle"});
        s.collisionRadius = 0.4f;
        return s;
    }
    PathScene() : graph(Settings())
    {
        // Makes sure the runtime is initialized even when this benchmark is run alone through a
        // filter.
        Scene();
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> pos(-48.0f, 48.0f);
        for (int i = 0; i < 300; ++i) {
            GameObject* go = GameObject::Create("obstacle");
            go->SetLayer(LayerMask::NameToLayer("Obstacle"));
            go->transform()->SetPosition({300.0f + pos(rng), 1.0f, pos(rng)});
            // Odd obstacles are 6 long in x, even ones 6 long in z, so walls block both
            // directions.
            go->AddComponent<BoxCollider>()->SetSize({i % 2 ? 6.0f : 1.0f, 2.0f, i % 2 ? 1.0f : 6.0f});
        }
        // Scanned once all obstacles are placed, so that the graph takes them into account.
        graph.Scan();
        for (int i = 0; i < 64; ++i) {
            requests.emplace_back(Vector3(300.0f + pos(rng), 0.0f, pos(rng)), Vector3(300.0f + pos(rng), 0.0f, pos(rng)));
        }
    }
};

void GridPathRequest(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the
    // iteration count; a local scene would add 300 more obstacles each time.
    static PathScene scene;
    Path path;
    size_t i = 0;
    for (auto _ : state) {
        const auto& r = scene.requests[i++ & 63];
        scene.graph.FindPath(r.first, r.second, path);
        benchmark::DoNotOptimize(path.vectorPath.data());
    }
}

} // namespace

BENCHMARK_CAPTURE(OverlapSphere, grid, true);
BENCHMARK_CAPTURE(OverlapSphere, brute_force, false);
BENCHMARK_CAPTURE(RaycastFirstHit, grid, true);
BENCHMARK_CAPTURE(RaycastFirstHit, brute_force, false);
// Keep this last: benchmarks run in registration order, and its obstacles stay in the physics
// world afterwards.
BENCHMARK(GridPathRequest);
