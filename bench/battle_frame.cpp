// A battle frame with five heroes' guns keeping a number of the demo's straight bullets in flight
// at thirty registered enemies (search, shot, flight, trigger contacts, hit callback, the enemy
// damage entry and pooled hit effects), beside the same scene with no bullet: time and heap
// allocations per frame, none once warm.
#include "engine/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameTransform.h"
#include "hero/gun/BulletGun.h"
#include "hero/squad/PlayerController.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int kEnemyLayer = 11;
constexpr int kHeroes = 5;
constexpr int kEnemies = 30;
constexpr double kFrame = 1.0 / 60.0;

struct Battle {
    std::array<Gun::BulletGun, kHeroes> guns;
    std::array<std::optional<Game::GameTransform>, kHeroes> targets;
    const Engine::GameObject* bullet = nullptr;
    int next = 0;

    // Bullets of the demo template out of the pool now.
    int InFlight() const
    {
        const auto& rules = Utility::GameObjectPool::GetObjectRuleInfo();
        const auto it = rules.find(bullet->GetInstanceID());
        return it == rules.end() ? 0 : it->second->GetUsedAmount();
    }

    // The heroes take turns, each searching its target and firing one bullet at it.
    void TopUp(int wanted)
    {
        const Gun::ShootCheckTarget check = [](Engine::GameObject* obj) {
            const EnemyController* registry = EnemyController::getInstance();
            return registry != nullptr && registry->IsEnemyCanAttack(obj);
        };
        const Gun::ShootTarget hit = [](Engine::GameObject* target, float, int accuracy, int style) {
            EnemyController::OnEnemyDamage(target, 1.0f, accuracy, style, nullptr);
        };
        for (int guard = 0; InFlight() < wanted && guard < wanted; ++guard) {
            const int h = next;
            next = (next + 1) % kHeroes;
            Gun::BulletGun& gun = guns[static_cast<size_t>(h)];
            const Engine::Vector3 muzzle = gun.gameObject()->transform()->position() + Engine::Vector3(0.0f, 0.5f, 0.0f);
            auto& target = targets[static_cast<size_t>(h)];
            if (gun.IsCanShoot(nullptr, 1, muzzle, Engine::Math::Identity(), check, target)) {
                gun.Shoot(nullptr, 1, 10000.0f, muzzle, Engine::Math::Identity(), &*target, check, hit);
            }
        }
    }
};

Battle& MakeBattle()
{
    Engine::Runtime::Settings settings;
    settings.assetsPath = QV_BENCH_ASSETS_DIR;
    settings.persistentDataPath = std::filesystem::temp_directory_path() / "qvsquad-bench-battle";
    Engine::Runtime::Initialize(settings);
    Engine::Debug::SetLogEnabled(false);

    PlayerController* squad = Engine::GameObject::Create("Squad")->AddComponent<PlayerController>();
    squad->SetEnabled(false);
    squad->enemyLayer = 1 << kEnemyLayer;
    EnemyController* registry = Engine::GameObject::Create("EnemyController")->AddComponent<EnemyController>();
    for (int i = 0; i < kEnemies; ++i) {
        const float a = static_cast<float>(i) * 2.0f * Engine::Math::kPi / kEnemies;
        Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
        enemy->SetLayer(kEnemyLayer);
        enemy->transform()->SetPosition(Engine::Vector3(7.0f * std::cos(a), 0.5f, 7.0f * std::sin(a)));
        enemy->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        enemy->AddComponent<EnemyAnimator>()->isAppear = false;
        EnemyAttack* brain = enemy->AddComponent<EnemyAttack>();
        brain->info.maxHealth = 1.0e30f;
        brain->info.health = 1.0e30f;
        registry->OnEnemyAppear(enemy, 0);
    }
    static Battle battle;
    battle.bullet = Engine::Resources::LoadTemplate("Bullets/Straight");
    for (int h = 0; h < kHeroes; ++h) {
        Engine::GameObject* hero = Engine::GameObject::Create("Hero");
        hero->transform()->SetPosition(Engine::Vector3(static_cast<float>(h) - 2.0f, 0.0f, 0.0f));
        Gun::BulletGun& gun = battle.guns[static_cast<size_t>(h)];
        gun.shootRange = 12.0f;
        gun.shootLayer = 1 << kEnemyLayer;
        gun.bullet = const_cast<Engine::GameObject*>(battle.bullet);
        gun.Initialize(hero);
        gun.selectType = h % 2 == 0 ? Gun::GunBase::TargetSelectType::Tp_MinDistance : Gun::GunBase::TargetSelectType::Tp_Random;
    }
    return battle;
}

void BM_BattleFrame(benchmark::State& state)
{
    static Battle& battle = MakeBattle();
    const int wanted = static_cast<int>(state.range(0));
    // Warm: pools, hit effects, contact pairs and timers at their working size.
    for (int i = 0; i < 240; ++i) {
        battle.TopUp(wanted);
        Engine::Runtime::Frame(kFrame);
    }
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        battle.TopUp(wanted);
        Engine::Runtime::Frame(kFrame);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(BenchAlloc::Count() - before), benchmark::Counter::kAvgIterations);
    state.counters["inFlight"] = battle.InFlight();
    // Let the bullets of this size run out before the next.
    for (int i = 0; i < 240; ++i) {
        Engine::Runtime::Frame(kFrame);
    }
}
// 0 bullets is the scene alone, the reference.
BENCHMARK(BM_BattleFrame)->ArgName("bullets")->Arg(0)->Arg(50)->Arg(200)->Arg(1000);

} // namespace
