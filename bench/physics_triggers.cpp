// The trigger pass on a battle-like crowd: a ground, walls, heroes, walking monsters and flying
// bullets that go back to a hero when they hit a monster or a wall, leave the room or fly too
// long. Beside it, a plain grid rebuilt from every collider at each step, which finds the same
// contacts and makes the same calls in the same order (checked before timing). Each step moves
// the crowd, then runs the pass; the time is the pass alone, "step" counts the moves too.
// Crowd sizes: 1 is 5 heroes, 60 monsters and 300 bullets in a 30 x 40 room; 10 is ten times
// as many in a room ten times as big.
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/SphereCollider.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

constexpr int kObstacle = 9, kPlayer = 10, kEnemy = 11, kBullet = 12;

// Every contact call made while a list is set, as (own collider, other collider, enter).
struct Call {
    const Collider* self;
    const Collider* other;
    bool enter;
    bool operator==(const Call&) const = default;
};
std::vector<Call>* g_calls = nullptr;

// A bullet's reaction to what it meets: a monster or a wall ends its flight.
class Shot : public Component {
    QV_COMPONENT(Shot, Component, "Bench.Shot")
public:
    bool hit = false;
    void OnTriggerEnter(Collider* other) override
    {
        if (g_calls != nullptr) {
            g_calls->push_back({GetComponent<Collider>(), other, true});
        }
        const int layer = other->gameObject()->layer();
        hit = hit || layer == kEnemy || layer == kObstacle;
    }
    void OnTriggerExit(Collider* other) override
    {
        if (g_calls != nullptr) {
            g_calls->push_back({GetComponent<Collider>(), other, false});
        }
    }
};
QV_REGISTER_TYPE(Shot)

// The same listening on every other collider of the crowd.
class Listener : public Component {
    QV_COMPONENT(Listener, Component, "Bench.Listener")
public:
    void OnTriggerEnter(Collider* other) override
    {
        if (g_calls != nullptr) {
            g_calls->push_back({GetComponent<Collider>(), other, true});
        }
    }
    void OnTriggerExit(Collider* other) override
    {
        if (g_calls != nullptr) {
            g_calls->push_back({GetComponent<Collider>(), other, false});
        }
    }
};
QV_REGISTER_TYPE(Listener)

double ThreadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Crowd {
    float halfX = 15.0f, halfZ = 20.0f;
    std::vector<Collider*> colliders; // in registration order
    std::vector<Transform*> heroes;
    std::vector<Transform*> monsters;
    std::vector<Vector3> goals;
    std::vector<Transform*> bullets;
    std::vector<Shot*> shots;
    std::vector<Vector3> flight;
    std::vector<int> age;
    std::mt19937 rng{17};
    std::vector<GameObject*> roots;

    float Unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng); }
    Vector3 InRoom(float y)
    {
        const float x = (Unit() * 2.0f - 1.0f) * halfX;
        return {x, y, (Unit() * 2.0f - 1.0f) * halfZ};
    }
    GameObject* Add(const char* name, const Vector3& at, int layer)
    {
        GameObject* go = GameObject::Create(name);
        roots.push_back(go);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        return go;
    }

    explicit Crowd(int scale)
    {
        const float side = std::sqrt(static_cast<float>(scale));
        halfX *= side;
        halfZ *= side;
        Physics::IgnoreLayerCollision(kBullet, kBullet, true);
        GameObject* ground = Add("ground", {0.0f, -0.5f, 0.0f}, 8);
        colliders.push_back(ground->AddComponent<BoxCollider>());
        static_cast<BoxCollider*>(colliders.back())->SetSize({halfX * 2.0f, 1.0f, halfZ * 2.0f});
        ground->AddComponent<Listener>();
        for (int i = 0; i < 16 * scale; ++i) {
            GameObject* wall = Add("wall", InRoom(1.5f), kObstacle);
            auto* box = wall->AddComponent<BoxCollider>();
            box->SetSize({i % 2 ? 4.0f : 1.0f, 3.0f, i % 2 ? 1.0f : 4.0f});
            wall->AddComponent<Listener>();
            colliders.push_back(box);
        }
        for (int i = 0; i < 5 * scale; ++i) {
            GameObject* hero = Add("hero", InRoom(0.0f), kPlayer);
            auto* body = hero->AddComponent<CapsuleCollider>();
            body->SetCenter({0.0f, 1.0f, 0.0f});
            hero->AddComponent<Listener>();
            colliders.push_back(body);
            heroes.push_back(hero->transform());
        }
        for (int i = 0; i < 60 * scale; ++i) {
            GameObject* monster = Add("monster", InRoom(0.0f), kEnemy);
            auto* body = monster->AddComponent<CapsuleCollider>();
            body->SetCenter({0.0f, 1.0f, 0.0f});
            monster->AddComponent<Listener>();
            // A model's parts below the root, moved with it.
            for (int k = 0; k < 3; ++k) {
                GameObject::Create("part")->transform()->SetParent(monster->transform(), false);
            }
            colliders.push_back(body);
            monsters.push_back(monster->transform());
            goals.push_back(InRoom(0.0f));
        }
        for (int i = 0; i < 300 * scale; ++i) {
            GameObject* bullet = Add("bullet", {0.0f, 1.0f, 0.0f}, kBullet);
            auto* ball = bullet->AddComponent<SphereCollider>();
            ball->SetRadius(0.2f);
            ball->SetIsTrigger(true);
            shots.push_back(bullet->AddComponent<Shot>());
            GameObject::Create("trail")->transform()->SetParent(bullet->transform(), false);
            colliders.push_back(ball);
            bullets.push_back(bullet->transform());
            flight.emplace_back(0.0f);
            age.push_back(0);
        }
        for (size_t i = 0; i < bullets.size(); ++i) {
            Shoot(i);
            // Spread over their flight, as a steady fire leaves them.
            age[i] = static_cast<int>(rng() % 100);
            bullets[i]->SetPosition(bullets[i]->position() + flight[i] * static_cast<float>(age[i] % 40));
        }
    }

    // The benchmark runs its function more than once in a process: each run has its crowd alone.
    ~Crowd()
    {
        for (GameObject* go : roots) {
            Destroy(go);
        }
        Runtime::Frame(1.0 / 60.0);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    void Shoot(size_t i)
    {
        const Vector3 from = heroes[rng() % heroes.size()]->position() + Vector3(0.0f, 1.0f, 0.0f);
        const Vector3 to = monsters[rng() % monsters.size()]->position() + Vector3(0.0f, 1.0f, 0.0f);
        flight[i] = Math::Normalize(to - from) * (18.0f * 0.02f);
        bullets[i]->SetPosition(from);
        shots[i]->hit = false;
        age[i] = 0;
    }

    // One physics step of motion: monsters walk at 2 m/s towards goals of their own, heroes
    // sidestep, bullets fly at 18 m/s.
    void Move()
    {
        for (size_t i = 0; i < monsters.size(); ++i) {
            const Vector3 p = monsters[i]->position();
            Vector3 d = goals[i] - p;
            d.y = 0.0f;
            if (Math::Dot(d, d) < 0.25f) {
                goals[i] = InRoom(0.0f);
                continue;
            }
            monsters[i]->SetPosition(p + Math::Normalize(d) * 0.04f);
        }
        for (size_t i = 0; i < heroes.size(); ++i) {
            const Vector3 p = heroes[i]->position();
            heroes[i]->SetPosition(p + Vector3(rng() % 2 ? 0.05f : -0.05f, 0.0f, 0.0f));
        }
        for (size_t i = 0; i < bullets.size(); ++i) {
            const Vector3 p = bullets[i]->position() + flight[i];
            if (shots[i]->hit || ++age[i] > 100 || std::abs(p.x) > halfX || std::abs(p.z) > halfZ) {
                Shoot(i);
            } else {
                bullets[i]->SetPosition(p);
            }
        }
    }
};

// The simplest grid that does the pass's job: every step it takes every collider's world
// volume, fills a dense grid of 4 m cells (the engine's size) from scratch, pairs each collider
// with the later ones in its cells, and compares the sorted pairs with the last step's.
class RebuiltGrid {
public:
    explicit RebuiltGrid(const Crowd& crowd) : _colliders(crowd.colliders)
    {
        _x0 = static_cast<int>(std::floor(-crowd.halfX * kPerCell)) - 1;
        _z0 = static_cast<int>(std::floor(-crowd.halfZ * kPerCell)) - 1;
        _width = static_cast<int>(std::floor(crowd.halfX * kPerCell)) + 2 - _x0;
        _depth = static_cast<int>(std::floor(crowd.halfZ * kPerCell)) + 2 - _z0;
        _cells.resize(static_cast<size_t>(_width * _depth));
        _entries.resize(_colliders.size());
        _stamp.assign(_colliders.size(), 0);
    }

    void Step()
    {
        for (std::vector<int>& cell : _cells) {
            cell.clear();
        }
        _everywhere.clear();
        for (size_t i = 0; i < _colliders.size(); ++i) {
            Entry& e = _entries[i];
            const Collider* c = _colliders[i];
            e.shape = c->ComputeWorldShape();
            const Bounds b = e.shape.aabb();
            e.lo = b.min();
            e.hi = b.max();
            e.layer = c->gameObject()->layer();
            e.trigger = c->isTrigger();
            e.x0 = static_cast<int>(std::floor(e.lo.x * kPerCell)) - _x0;
            e.z0 = static_cast<int>(std::floor(e.lo.z * kPerCell)) - _z0;
            e.x1 = static_cast<int>(std::floor(e.hi.x * kPerCell)) - _x0;
            e.z1 = static_cast<int>(std::floor(e.hi.z * kPerCell)) - _z0;
            if ((e.x1 - e.x0 + 1) * (e.z1 - e.z0 + 1) > 64 || e.x0 < 0 || e.z0 < 0 || e.x1 >= _width ||
                e.z1 >= _depth) {
                e.x1 = e.x0 - 1;
                _everywhere.push_back(static_cast<int>(i));
                continue;
            }
            for (int x = e.x0; x <= e.x1; ++x) {
                for (int z = e.z0; z <= e.z1; ++z) {
                    _cells[static_cast<size_t>(x * _depth + z)].push_back(static_cast<int>(i));
                }
            }
        }
        _now.clear();
        for (size_t i = 0; i < _entries.size(); ++i) {
            const int a = static_cast<int>(i);
            const Entry& e = _entries[i];
            // Marks the colliders met by this one in this step, however many cells they share.
            const uint64_t visit = ++_visit;
            const auto consider = [&](int b) {
                if (b == a || _stamp[static_cast<size_t>(b)] == visit) {
                    return;
                }
                _stamp[static_cast<size_t>(b)] = visit;
                const Entry& o = _entries[static_cast<size_t>(b)];
                // Two listed colliders pair from the earlier one.
                const bool earlierListed = b < a && o.x1 >= o.x0;
                if (earlierListed || !(e.trigger || o.trigger) || !Meets(e, o) ||
                    Physics::GetIgnoreLayerCollision(e.layer, o.layer) ||
                    _colliders[i]->gameObject() == _colliders[static_cast<size_t>(b)]->gameObject() ||
                    !ShapeMath::Overlap(e.shape, o.shape)) {
                    return;
                }
                _now.push_back(Key(std::min(a, b), std::max(a, b)));
            };
            for (int x = e.x0; x <= e.x1; ++x) {
                for (int z = e.z0; z <= e.z1; ++z) {
                    for (const int b : _cells[static_cast<size_t>(x * _depth + z)]) {
                        consider(b);
                    }
                }
            }
            // A collider in no cell meets the listed ones from their side.
            const bool listed = e.x1 >= e.x0;
            for (const int b : _everywhere) {
                if (listed || b > a) {
                    consider(b);
                }
            }
        }
        std::sort(_now.begin(), _now.end());
        _changes.clear();
        std::set_difference(_was.begin(), _was.end(), _now.begin(), _now.end(), std::back_inserter(_changes));
        for (const uint64_t k : _changes) {
            Deliver(false, k);
        }
        _changes.clear();
        std::set_difference(_now.begin(), _now.end(), _was.begin(), _was.end(), std::back_inserter(_changes));
        for (const uint64_t k : _changes) {
            Deliver(true, k);
        }
        std::swap(_was, _now);
    }

private:
    struct Entry {
        WorldShape shape;
        Vector3 lo{0.0f}, hi{0.0f};
        int layer = 0;
        bool trigger = false;
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };
    static constexpr float kPerCell = 0.25f;
    static uint64_t Key(int a, int b) { return static_cast<uint64_t>(a) << 32 | static_cast<uint32_t>(b); }
    static bool Meets(const Entry& a, const Entry& b)
    {
        return a.lo.x <= b.hi.x && a.hi.x >= b.lo.x && a.lo.z <= b.hi.z && a.hi.z >= b.lo.z && a.lo.y <= b.hi.y &&
               a.hi.y >= b.lo.y;
    }
    void Deliver(bool enter, uint64_t key)
    {
        Collider* a = _colliders[static_cast<size_t>(key >> 32)];
        Collider* b = _colliders[static_cast<size_t>(key & 0xffffffffu)];
        Notify(enter, a, b);
        Notify(enter, b, a);
    }
    static void Notify(bool enter, Collider* self, Collider* other)
    {
        GameObject* go = self->gameObject();
        if (!go->activeInHierarchy()) {
            return;
        }
        for (const auto& component : go->components()) {
            Component* c = component.get();
            if (c->IsDestroyed() || !c->enabled()) {
                continue;
            }
            Runtime::RunGuarded(enter ? "OnTriggerEnter" : "OnTriggerExit", [&] {
                if (enter) {
                    c->OnTriggerEnter(other);
                } else {
                    c->OnTriggerExit(other);
                }
            });
        }
    }

    std::vector<Collider*> _colliders;
    std::vector<Entry> _entries;
    std::vector<std::vector<int>> _cells;
    std::vector<int> _everywhere;
    std::vector<uint64_t> _stamp;
    uint64_t _visit = 0;
    std::vector<uint64_t> _was, _now, _changes;
    int _x0 = 0, _z0 = 0, _width = 0, _depth = 0;
};

void Initialize()
{
    static bool done = false;
    if (!done) {
        Runtime::Initialize(Runtime::Settings{});
        done = true;
    }
}

void TriggerPass(benchmark::State& state, bool engine)
{
    Initialize();
    Crowd crowd(static_cast<int>(state.range(0)));
    RebuiltGrid grid(crowd);
    // Both make the same calls in the same order, step after step.
    std::vector<Call> byEngine, byGrid;
    size_t calls = 0;
    for (int step = 0; step < 200; ++step) {
        crowd.Move();
        g_calls = &byEngine;
        Physics::SyncTransforms();
        g_calls = &byGrid;
        grid.Step();
        g_calls = nullptr;
        if (byEngine != byGrid) {
            state.SkipWithError("the rebuilt grid and the engine disagree");
            return;
        }
        calls += byEngine.size();
        byEngine.clear();
        byGrid.clear();
    }
    if (calls == 0) {
        state.SkipWithError("no contacts");
        return;
    }
    double moves = 0.0;
    size_t steps = 0;
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        crowd.Move();
        const double t1 = ThreadSeconds();
        if (engine) {
            Physics::SyncTransforms();
        } else {
            grid.Step();
        }
        const double t2 = ThreadSeconds();
        state.SetIterationTime(t2 - t1);
        moves += t1 - t0;
        ++steps;
    }
    BenchAlloc::Report(state, before);
    state.counters["moves_us"] = moves * 1e6 / static_cast<double>(steps);
    state.counters["calls/step"] = static_cast<double>(calls) / 200.0;
}

void BM_TriggerPass(benchmark::State& state) { TriggerPass(state, true); }
void BM_RebuiltGrid(benchmark::State& state) { TriggerPass(state, false); }
BENCHMARK(BM_TriggerPass)->ArgName("crowd")->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuiltGrid)->ArgName("crowd")->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
