/*
 * Builds a small battle around single buffs: SetUp starts the engine on the demo content with a
 * seeded generator and a disabled squad controller, then tests add heroes and enemies assembled
 * from a few components. A hero is reachable through the squad's active list, the roster and the
 * fixture's own list, which lead to the same body or record. Enemies go through the registry,
 * created with the first one if none exists. AdvanceTo sets the logic time and drives the timers
 * directly, without running a frame.
 */
#include "support/BuffTest.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/buff/PlayerBuffs.h"
#include "skill/channel/BuffSpFrozen.h"

namespace TestSupport {

void BuffTest::SetUp()
{
    EngineTest::SetUp();
    // The demo content: hero records read the hero table.
    UseAssets(DemoAssetsPath());
    Game::GameLogicGlobal::getInstance()->rand->SetRandSeed(20260101);
    // Heroes are made by hand here: the squad start-up (spawning the roster) stays out of the way.
    Engine::GameObject::Create("Squad")->AddComponent<PlayerController>()->SetEnabled(false);
}

void BuffTest::AdvanceTo(int time)
{
    auto& run = *Game::GameLogicGlobal::getInstance();
    // The clock is set before the timers run, so a callback that reads Now() sees the new time.
    run.timeCount = time;
    run.timer.OnUpdate(time);
}

int BuffTest::Now() { return Game::GameLogicGlobal::getInstance()->timeCount; }

Game::PlayerInfo& BuffTest::AddHero(int tmplId, int hp, int maxHp, int attack)
{
    Engine::GameObject* obj = Engine::GameObject::Create("player" + std::to_string(tmplId));
    Game::PlayerData data;
    data.tmplId = tmplId;
    const auto info = Game::PlayerInfo::Create(data, true);
    // These values replace whatever Create put into the record, so a test's numbers don't depend
    // on the hero table.
    info->hp = hp;
    info->maxHp = maxHp;
    info->attack = attack;
    info->buffs->gameObject = obj;
    obj->AddComponent<Game::PlayerCtrl>()->logic.info = info;
    PlayerController::getInstance()->activePlayers.emplace_back(obj);
    heroes.push_back(obj);
    auto& roster = PlayerManager::getInstance()->GetPlayers();
    // Roster slots go by template id minus one, so ids start at 1. Adding hero 3 to an empty
    // roster grows it to three slots and fills index 2; adding an id again replaces its record
    // there, while both bodies stay in the active list.
    if (roster.size() < static_cast<size_t>(tmplId)) {
        roster.resize(static_cast<size_t>(tmplId));
    }
    roster[static_cast<size_t>(tmplId) - 1] = info;
    return *info;
}

Skill::BuffOwner& BuffTest::HeroOwner(int index) const
{
    // The index is the order of the AddHero calls, counted from 0, not the template id.
    return *heroes[static_cast<size_t>(index)]->GetComponent<Game::PlayerCtrl>()->logic.info->buffs;
}

EnemyAttack& BuffTest::AddEnemy(float maxHealth, int frozenCdTime)
{
    Engine::GameObject* obj = Engine::GameObject::Create("Enemy");
    // Kept inactive while it is put together, so that health and cool-down are in place before the
    // components start.
    obj->SetActive(false);
    EnemyAttack* brain = obj->AddComponent<EnemyAttack>();
    // A cool-down of 0 still adds the channel; a negative one leaves the enemy without it.
    if (frozenCdTime >= 0) {
        obj->AddComponent<Skill::BuffSpFrozen>()->frozenCdTime = frozenCdTime;
    }
    brain->info.maxHealth = maxHealth;
    brain->info.health = maxHealth;
    // The creation steps run at the first activation, the brain's first.
    obj->SetActive(true);
    // Hits reach only registered enemies.
    EnemyController* registry = EnemyController::getInstance();
    if (registry == nullptr) {
        registry = Engine::GameObject::Create("EnemyController")->AddComponent<EnemyController>();
    }
    registry->OnEnemyAppear(obj, 0);
    return *brain;
}

} // namespace TestSupport
