// A battle frame in the demo boss room: the room's ground, walls and door, the demo boss, a number
// of the demo chapter's monsters, and the squad of the demo's three heroes fighting them (search,
// shot, flight, trigger contacts, hit callbacks, the enemy damage entry, pooled hit effects, the
// monsters' and the boss's own moves and attacks). Stand-in guns keep a number of the demo's
// straight bullets in flight on top of what the heroes fire. Time and heap allocations per
// frame, by monsters and by bullets in flight; none once warm.
#include "account/PlayerData.h"
#include "battle/logic/LogicMgrClient.h"
#include "engine/Engine.h"
#include "engine/Serializer.h"
#include "engine/physics/Physics.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/Bullet.h"
#include "hero/gun/BulletGun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kEnemyLayer = 11;
// The demo has three hero templates.
constexpr int kHeroes = 3;
constexpr int kMinGuns = 5;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kEndless = 1.0e30f;
// The chapter's monster kinds that fight where they stand or walk up (the exploder would leave).
constexpr std::array<const char*, 3> kMonsters = {
    "Battle/Enemies/EnemyShooter", "Battle/Enemies/EnemyCharger", "Battle/Enemies/EnemyFlamer"};

constexpr const char* kSceneParts = R"([
  {"name": "Paths", "components": [{"type": "Engine.PathFinder", "graphs": [{"center": [0, 0, 15], "width": 14,
    "depth": 32, "nodeSize": 1, "obstacleMask": 512, "groundMask": 0, "collisionRadius": 0.4}]}]},
  {"name": "EnemyController", "components": [{"type": "EnemyController", "collisionMask": 512}, {"type": "EnemyPool"}]}
])";

void MakeEndless(EnemyInfo& info)
{
    info.maxHealth = kEndless;
    info.health = kEndless;
}

// A stand-in gun fires at most every few frames, so that its bullets fly apart as a hero's do.
constexpr int kGunFrames = 3;
// A stand-in gun searches its target anew every so many shots.
constexpr int kSearchShots = 10;
// Stand-in guns per bullet wanted in flight (each keeps about five in the air).
constexpr int kBulletsPerGun = 5;

struct BossRoom {
    // Stable addresses: a gun is bound to its object.
    std::deque<Gun::BulletGun> guns;
    std::deque<std::optional<Game::GameTransform>> targets;
    const Engine::GameObject* bullet = nullptr;
    EnemyController* registry = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> monsters;
    int frame = 0;

    // Bullets of every bullet template out of their pools now, the heroes' own included.
    static int InFlight()
    {
        int count = 0;
        for (const auto& [id, rule] : Utility::GameObjectPool::GetObjectRuleInfo()) {
            const Engine::GameObject* prefab = rule->GetPrefab();
            if (prefab != nullptr && prefab->GetComponentInChildren<Bullet>(true) != nullptr) {
                count += rule->GetUsedAmount();
            }
        }
        return count;
    }

    int StraightInFlight() const
    {
        const auto& rules = Utility::GameObjectPool::GetObjectRuleInfo();
        const auto it = rules.find(bullet->GetInstanceID());
        return it == rules.end() ? 0 : it->second->GetUsedAmount();
    }

    // Monsters of the chapter's kinds spread over the far half of the room, up to `count`.
    void AddMonsters(int count)
    {
        while (static_cast<int>(monsters.size()) < count) {
            const int i = static_cast<int>(monsters.size());
            const Engine::GameObject* tmpl =
                Engine::Resources::LoadTemplate(kMonsters[static_cast<size_t>(i) % kMonsters.size()]);
            const Engine::Vector3 at(static_cast<float>(i % 10) - 4.5f, 0.0f, 14.0f + static_cast<float>(i / 10) * 1.5f);
            Engine::GameObject* monster = Engine::Instantiate(tmpl, at, Engine::Math::Identity());
            registry->OnEnemyAppear(monster, 0);
            if (EnemyAttack* brain = monster->GetComponentInChildren<EnemyAttack>(true)) {
                MakeEndless(brain->info);
            }
            monsters.emplace_back(monster);
        }
    }

    // Enough stand-in guns for `wanted` bullets, in rows across the near end of the room.
    void AddGuns(int wanted)
    {
        const size_t count = static_cast<size_t>(std::max(kMinGuns, (wanted + kBulletsPerGun - 1) / kBulletsPerGun));
        while (guns.size() < count) {
            const int i = static_cast<int>(guns.size());
            Engine::GameObject* gunner = Engine::GameObject::Create("Gunner");
            gunner->transform()->SetPosition(
                Engine::Vector3(static_cast<float>(i % 11) - 5.0f, 0.0f, 2.0f + static_cast<float>(i / 11) * 0.5f));
            Gun::BulletGun& gun = guns.emplace_back();
            targets.emplace_back();
            gun.shootRange = 30.0f;
            gun.shootLayer = 1 << kEnemyLayer;
            gun.bullet = const_cast<Engine::GameObject*>(bullet);
            gun.Initialize(gunner);
            gun.selectType =
                i % 2 == 0 ? Gun::GunBase::TargetSelectType::Tp_MinDistance : Gun::GunBase::TargetSelectType::Tp_Random;
        }
    }

    // The guns whose turn it is search their target and fire one bullet at it, while fewer than
    // `wanted` fly.
    void TopUp(int wanted)
    {
        const Gun::ShootCheckTarget check = [](Engine::GameObject* obj) {
            const EnemyController* enemies = EnemyController::getInstance();
            return enemies != nullptr && enemies->IsEnemyCanAttack(obj);
        };
        const Gun::ShootTarget hit = [](Engine::GameObject* target, float, int accuracy, int style) {
            EnemyController::OnEnemyDamage(target, 1.0f, accuracy, style, nullptr);
        };
        ++frame;
        for (size_t g = static_cast<size_t>(frame % kGunFrames); g < guns.size() && StraightInFlight() < wanted;
             g += kGunFrames) {
            Gun::BulletGun& gun = guns[g];
            const Engine::Vector3 muzzle = gun.gameObject()->transform()->position() + Engine::Vector3(0.0f, 0.5f, 0.0f);
            auto& target = targets[g];
            // A gun keeps its target for a while, as a hero does between its searches.
            const Engine::Transform* kept = target ? target->realTransform.get() : nullptr;
            const bool search = kept == nullptr || !check(kept->gameObject()) ||
                                (frame / kGunFrames + static_cast<int>(g)) % kSearchShots == 0;
            if (search && !gun.IsCanShoot(nullptr, 1, muzzle, Engine::Math::Identity(), check, target)) {
                target.reset();
                continue;
            }
            target->Update();
            gun.Shoot(nullptr, 1, 10000.0f, muzzle, Engine::Math::Identity(), &*target, check, hit);
        }
    }
};

BossRoom& MakeBossRoom()
{
    Engine::Runtime::Settings settings;
    settings.assetsPath = QV_BENCH_ASSETS_DIR;
    settings.persistentDataPath = std::filesystem::temp_directory_path() / "qvsquad-bench-battle";
    Engine::Runtime::Initialize(settings);
    Engine::Debug::SetLogEnabled(false);
    // The game's layer matrix, as the host sets it.
    if (const auto project = Engine::Resources::LoadText("ProjectSettings")) {
        Engine::Physics::LoadSettings(Engine::ParseJson(*project));
    }
    Engine::Random::InitState(1);
    Game::GameLogicGlobal::getInstance()->rand->SetRandSeed(1);

    static BossRoom room;
    Engine::Instantiate(Engine::Resources::LoadTemplate("Battle/Rooms/RoomKeep"), Engine::Vector3(0.0f),
        Engine::Math::Identity());
    // The battle scene's path graph and enemy registry, as the chapter's battle scene has them.
    static std::vector<std::unique_ptr<Engine::GameObject>> kept;
    for (const Engine::Json& part : Engine::ParseJson(kSceneParts)) {
        Engine::Serializer::BuildTemplate(
            part, [](std::unique_ptr<Engine::GameObject> tmpl) { kept.push_back(std::move(tmpl)); });
    }
    for (const auto& tmpl : kept) {
        if (auto* registry = Engine::Instantiate(tmpl.get())->GetComponent<EnemyController>()) {
            room.registry = registry;
        }
    }

    // The squad of the five demo heroes, who outlive the fight.
    PlayerManager& roster = *PlayerManager::getInstance();
    roster.GatherEmptyPlayers();
    for (int id = 1; id <= kHeroes; ++id) {
        Game::PlayerData data;
        data.tmplId = id;
        data.maxHp = 1000000000;
        roster.AddPlayer(Game::PlayerInfo::Create(data, true));
    }
    Engine::GameObject::Create("Logic")->AddComponent<Game::LogicMgrClient>();
    Engine::GameObject* squadObject = Engine::GameObject::Create("Squad");
    squadObject->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, 8.0f));
    PlayerController* squad = squadObject->AddComponent<PlayerController>();
    squad->enemyLayer = 1 << kEnemyLayer;
    squad->playerLayer = 1 << 10;
    squad->obstacleLayer = 1 << 9;
    Engine::Runtime::Frame(kFrame);

    Engine::GameObject* boss = Engine::Instantiate(Engine::Resources::LoadTemplate("Battle/Enemies/BossDemo"),
        Engine::Vector3(0.0f, 0.0f, 18.0f), Engine::Math::Identity());
    room.registry->OnEnemyAppear(boss, 1);
    if (EnemyAttackSkill* brain = boss->GetComponentInChildren<EnemyAttackSkill>(true)) {
        MakeEndless(brain->info);
    }

    room.bullet = Engine::Resources::LoadTemplate("Bullets/Straight");
    return room;
}

void BM_BossRoomFrame(benchmark::State& state)
{
    static BossRoom& room = MakeBossRoom();
    room.AddMonsters(static_cast<int>(state.range(0)));
    const int wanted = static_cast<int>(state.range(1));
    room.AddGuns(wanted);
    // Warm: pools, hit effects, contacts and timers at their working size.
    for (int i = 0; i < 300; ++i) {
        room.TopUp(wanted);
        Engine::Runtime::Frame(kFrame);
    }
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        room.TopUp(wanted);
        Engine::Runtime::Frame(kFrame);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(BenchAlloc::Count() - before), benchmark::Counter::kAvgIterations);
    state.counters["enemies"] = room.registry->enemyAmountActive();
    state.counters["inFlight"] = BossRoom::InFlight();
    // Let the extra bullets of this size run out before the next.
    for (int i = 0; i < 240; ++i) {
        Engine::Runtime::Frame(kFrame);
    }
}
// Monsters (besides the boss) and extra bullets wanted in flight; monsters only ever grow.
BENCHMARK(BM_BossRoomFrame)
    ->ArgNames({"monsters", "bullets"})
    ->Args({10, 300})
    ->Args({30, 0})
    ->Args({30, 50})
    ->Args({30, 200})
    ->Args({30, 300})
    ->Args({30, 1000})
    ->Args({60, 0})
    ->Args({60, 300})
    ->Args({60, 1000})
    ->Args({100, 300});

} // namespace
