/*
 * Drives enemy spawners in a bare scene and checks what they release, when they release it and how
 * the registry's counts follow. The fixture builds a registry, a floor and a walker template;
 * Spawner() returns a component that the test finishes configuring and then hands to
 * AddExtraEnemySpawn, which adds its amount to the totals. Time advances through Frames or
 * Seconds, and the onEnemyAppear callback brings the released enemies back to the test. Pools and
 * the second registry are configured on an inactive object and switched on last, so they start
 * with their settings complete.
 */
#include "battle/mission/MissionManager.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/spawn/EnemySpawn.h"
#include "enemy/appear/EnemyAppearDelay.h"
#include "enemy/appear/EnemyAppearMove.h"
#include "enemy/spawn/EnemyPool.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "hero/squad/PlayerController.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "support/EngineTest.h"

#include <string>

namespace {

class EnemySpawnTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        // A fixed seed makes the rolls and random points repeat from run to run. The tests with
        // failing rolls still assert ranges, not exact counts.
        Game::GameLogicGlobal::getInstance()->rand->SetRandSeed(20261229);
        registry = Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
        // Spawn points need ground under them.
        Engine::GameObject* ground = Engine::GameObject::Create("Ground");
        // The box is 1 high, so a centre at -0.5 puts its top at y = 0, the height at which the
        // spawners stand. It reaches 20 units from the origin along x and z.
        ground->transform()->SetPosition(Engine::Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(40.0f, 1.0f, 40.0f));
        // The enemy template: a root with its brain on a child, kept inactive.
        walker = Engine::GameObject::Create("Walker");
        // Switched off before the child is attached, so the brain is added under an inactive root
        // and the template does not act as an enemy itself.
        walker->SetActive(false);
        Engine::GameObject* body = Engine::GameObject::Create("WalkerBody");
        body->transform()->SetParent(walker->transform());
        body->AddComponent<EnemyAttack>();
    }

    // The spawner is left unregistered so that a test can still set conditions, ranges or a pool.
    // A test that needs the enemies themselves replaces the callback, and appeared then stays as
    // it was.
    EnemySpawn* Spawner(int amount)
    {
        EnemySpawn* spawn = Engine::GameObject::Create("Spawn")->AddComponent<EnemySpawn>();
        spawn->enemyAmount = amount;
        spawn->enemyPrefab = walker;
        spawn->onEnemyAppear = [this](Engine::GameObject*) { ++appeared; };
        return spawn;
    }

    EnemyController* registry = nullptr;
    Engine::GameObject* walker = nullptr;
    int appeared = 0;
};

TEST_F(EnemySpawnTest, ReleasesWhileAllowedThenReportsCompletionOnce)
{
    EnemySpawn* spawn = Spawner(3);
    spawn->completeMissionParam = 12;
    spawn->completeMissionValue = 4;
    bool allowed = false;
    // The flag is captured by reference, so flipping it later changes what the spawner's condition
    // returns.
    spawn->AddOutActiveCondition([&allowed] { return allowed; });
    registry->AddExtraEnemySpawn(spawn);
    // The total counts the planned enemies at registration, before one of them is released.
    EXPECT_EQ(registry->enemyAmountTotal, 3);

    Seconds(1.0);
    EXPECT_EQ(appeared, 0);
    allowed = true;
    Seconds(1.0);
    EXPECT_EQ(appeared, 3);
    EXPECT_EQ(registry->enemyAmountActive(), 3);
    EXPECT_EQ(registry->enemyAmountLeft, 3);
    // A spawner that has finished reads -1, not 0, which tells it apart from one that has merely
    // run down.
    EXPECT_EQ(spawn->realLeftEnemyAmount(), -1);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 4);

    // Clearing the parameter makes a repeated report visible: a second completion would write 4
    // again.
    Mission::MissionManager::getInstance()->SetMissionParam(12, 0);
    Seconds(1.0);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 0);
}

// Every failed roll uses up an enemy, so released and used-up enemies add up to the amount.
TEST_F(EnemySpawnTest, FailedRollsUseUpEnemies)
{
    EnemySpawn* spawn = Spawner(20);
    spawn->enemyAppearProbability = 50000000;
    registry->AddExtraEnemySpawn(spawn);
    Seconds(5.0);
    EXPECT_GT(appeared, 0);
    EXPECT_LT(appeared, 20);
    // A failed roll lowers the amount left without an enemy appearing. If 11 of the 20 appear, the
    // 9 failures leave 20 - 9 = 11, the same number that is active.
    EXPECT_EQ(registry->enemyAmountLeft, appeared);
    EXPECT_EQ(registry->enemyAmountActive(), appeared);
    EXPECT_EQ(spawn->realLeftEnemyAmount(), -1);
}

// Two spawners ask for 4 enemies each but share the limit under key 5, whose 2 caps them together,
// so the total reads 2 and not 8.
TEST_F(EnemySpawnTest, SharedBudgetStopsReleases)
{
    Engine::GameObject* object = Engine::GameObject::Create("Scene enemies");
    object->SetActive(false);
    EnemyController* scene = object->AddComponent<EnemyController>();
    scene->amountLimits = {{2, 5, 0}};
    object->SetActive(true);
    EnemySpawn* first = Spawner(4);
    EnemySpawn* second = Spawner(4);
    first->enemyAmountLimitKey = 5;
    second->enemyAmountLimitKey = 5;
    scene->AddExtraEnemySpawn(first);
    scene->AddExtraEnemySpawn(second);
    EXPECT_EQ(scene->enemyAmountTotal, 2);
    Seconds(2.0);
    EXPECT_EQ(appeared, 2);
    // Two finished spawners would sum to -2, so a positive sum shows that enemies are still held
    // back by the spent budget.
    EXPECT_GT(first->realLeftEnemyAmount() + second->realLeftEnemyAmount(), 0);
}

TEST_F(EnemySpawnTest, PointsNearTheLeadHeroAreRefusedAndConditionsGate)
{
    PlayerController* squad = Engine::GameObject::Create("Squad")->AddComponent<PlayerController>();
    // Disabled so that the squad's own updates do not run while the lead hero is assigned by hand.
    squad->SetEnabled(false);
    Engine::GameObject* lead = Engine::GameObject::Create("player1");
    squad->assemblePlayer = Engine::Ref<Engine::GameObject>(lead);
    EnemySpawn* spawn = Spawner(2);
    spawn->rangeType = EnemySpawn::SpawnRangeType::Type_Sphere;
    spawn->rangeA = 3.0f;
    spawn->minDistanceToPlayer = 5.0f;
    EnemySpawnCondition fewerThanOne;
    fewerThanOne.conditionParam = 1; // at most one enemy present
    spawn->activeConditions = {fewerThanOne};
    registry->AddExtraEnemySpawn(spawn);

    Seconds(1.0); // every point of the area lies within 5 of the lead hero
    EXPECT_EQ(appeared, 0);
    // With the lead at x = 20, the nearest point of the radius 3 area is 17 away, well past the
    // minimum of 5.
    lead->transform()->SetPosition(Engine::Vector3(20.0f, 0.0f, 0.0f));
    Seconds(1.0);
    EXPECT_EQ(appeared, 1); // the second waits while the first is present
}

TEST_F(EnemySpawnTest, PreBuiltCopiesAreTakenFromThePoolBeforeNewOnes)
{
    EnemySpawn* spawn = Spawner(3);
    Engine::GameObject* poolObject = Engine::GameObject::Create("Pool");
    poolObject->SetActive(false);
    EnemyPool* pool = poolObject->AddComponent<EnemyPool>();
    EnemyPool::EnemyPoolInfo info;
    info.poolSpawn.resize(1);
    info.poolSpawn[0].spawn = Engine::Ref<EnemySpawn>(spawn);
    info.poolSpawn[0].preBuildAmount = 2;
    pool->pools = {info};
    poolObject->SetActive(true);
    std::vector<Engine::GameObject*> built;
    spawn->onEnemyAppear = [&built](Engine::GameObject* enemy) { built.push_back(enemy); };
    Frames(1); // the pool starts and builds its first description at once
    ASSERT_EQ(pool->runTimePools()[0].poolSpawn[0].enemys->size(), 2u);
    // The pointer is taken before the release, so that the first enemy to appear can be identified
    // as this very copy.
    const Engine::GameObject* firstCopy = pool->runTimePools()[0].poolSpawn[0].enemys->front().get();
    EXPECT_FALSE(firstCopy->activeSelf());

    registry->AddExtraEnemySpawn(spawn);
    Seconds(0.15);
    // One tick places both copies and releases one new enemy.
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0], firstCopy);
    EXPECT_TRUE(built[0]->activeSelf());
    // A drained list is dropped altogether, not kept empty, and asking the pool for another copy
    // then yields nothing.
    EXPECT_FALSE(pool->runTimePools()[0].poolSpawn[0].enemys.has_value());
    EXPECT_FALSE(pool->PopEnemy(spawn).has_value());
}

TEST_F(EnemySpawnTest, APoolAsLargeAsTheAmountAfterAFailedRollPlacesOnlyWhatIsLeftAndCompletesOnce)
{
    EnemySpawn* spawn = Spawner(5);
    spawn->enemyAppearProbability = Game::GameLogicGlobal::probabilityMax / 2;
    spawn->completeMissionParam = 12;
    spawn->completeMissionValue = 4;
    // A seed whose first gate roll fails.
    Game::GameRandom& rand = *Game::GameLogicGlobal::getInstance()->rand;
    // The search draws from the generator itself, so the seed found is set again afterwards to
    // make its failing draw come up once more. Between that and the spawner's first roll nothing
    // else may draw, or the case is no longer the one intended.
    uint32_t seed = 1;
    for (;; ++seed) {
        rand.SetRandSeed(seed);
        if (rand.Range(1, Game::GameLogicGlobal::probabilityMax) > spawn->enemyAppearProbability) {
            break;
        }
    }
    rand.SetRandSeed(seed);
    Engine::GameObject* poolObject = Engine::GameObject::Create("Pool");
    poolObject->SetActive(false);
    EnemyPool* pool = poolObject->AddComponent<EnemyPool>();
    EnemyPool::EnemyPoolInfo info;
    info.poolSpawn.resize(1);
    info.poolSpawn[0].spawn = Engine::Ref<EnemySpawn>(spawn);
    // As many copies as the whole amount. After the first failed roll at most 4 enemies may still
    // appear, so the pool holds more than the spawner may place.
    info.poolSpawn[0].preBuildAmount = 5;
    pool->pools = {info};
    poolObject->SetActive(true);
    Frames(1);
    registry->AddExtraEnemySpawn(spawn);
    Seconds(5.0);
    EXPECT_GT(appeared, 0);
    EXPECT_LT(appeared, 5);
    EXPECT_EQ(registry->enemyAmountLeft, appeared);
    EXPECT_EQ(registry->enemyAmountActive(), appeared);
    EXPECT_EQ(spawn->realLeftEnemyAmount(), -1);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 4);
    // The same check for a single report as above, here for a spawner fed from the pool.
    Mission::MissionManager::getInstance()->SetMissionParam(12, 0);
    Seconds(1.0);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 0);
}

TEST_F(EnemySpawnTest, AppearMovesBuildTheEnemyWhereTheyEnd)
{
    // Move templates idle until started.
    Engine::GameObject* delay = Engine::GameObject::Create("DelayMove");
    delay->AddComponent<EnemyAppearDelay>()->delayTime = 0.5f;
    Engine::GameObject* path = Engine::GameObject::Create("PathMove");
    EnemyAppearMove* scripted = path->AddComponent<EnemyAppearMove>();
    // The step is an offset from the spawner: (3, 0, 0) plus (0, 0, 2) ends at (3, 0, 2). Covering
    // 2 units at speed 4 takes 0.5 seconds, as long as the delay move.
    scripted->isLocalSpace = true;
    EnemyAppearMove::AppearMoveInfo step;
    step.movePos = Engine::Vector3(0.0f, 0.0f, 2.0f);
    step.moveSpeed = 4.0f;
    scripted->moveInfos = {step};

    struct Case {
        Engine::GameObject* move;
        Engine::Vector3 builtAt;
        // Seconds at which the move is still under way. Both values lie below 0.5, and the further
        // half second brings them to 0.9 and 0.8, past the end.
        double before;
    };
    for (const Case& c : {Case{delay, Engine::Vector3(3.0f, 0.0f, 0.0f), 0.4},
             Case{path, Engine::Vector3(3.0f, 0.0f, 2.0f), 0.3}}) {
        appeared = 0;
        EnemySpawn* spawn = Spawner(1);
        spawn->transform()->SetPosition(Engine::Vector3(3.0f, 0.0f, 0.0f));
        spawn->enemyAppearMovePrefab = Engine::Ref<Engine::GameObject>(c.move);
        std::vector<Engine::Ref<Engine::GameObject>> built;
        spawn->onEnemyAppear = [&built](Engine::GameObject* enemy) { built.emplace_back(enemy); };
        registry->AddExtraEnemySpawn(spawn);
        Seconds(c.before);
        EXPECT_EQ(spawn->leftEnemyAmount(), 0) << c.move->name(); // released at the start of the move
        // The two counts part during a move: the first drops when the move starts, while this one
        // keeps the enemy until it is built.
        EXPECT_EQ(spawn->realLeftEnemyAmount(), 1) << c.move->name();
        EXPECT_TRUE(built.empty()) << c.move->name();
        Seconds(0.5);
        ASSERT_EQ(built.size(), 1u) << c.move->name();
        const Engine::Vector3 at = built[0]->transform()->position();
        EXPECT_NEAR(at.x, c.builtAt.x, 1e-3f) << c.move->name();
        EXPECT_NEAR(at.z, c.builtAt.z, 1e-3f) << c.move->name();
        EXPECT_FALSE(registry->IsEnemyDead(built[0].get()));
    }
}

TEST_F(EnemySpawnTest, ASpawnerWithoutAnEnemyTemplateQuitsWhenRead)
{
    Engine::GameObject* scenery = Engine::GameObject::Create("Scenery");
    scenery->SetActive(false);
    struct Case {
        Engine::GameObject* tmpl;
        const char* error; // empty: refused nothing
    };
    const Case cases[] = {
        {nullptr, "EnemySpawn Spawn has no enemy template"},
        {scenery, "EnemySpawn Spawn template Scenery is no enemy"},
        {walker, ""},
    };
    for (const Case& c : cases) {
        // Cleared per case, so an error from the case before cannot satisfy or spoil this one.
        log.Clear();
        Engine::GameObject* holder = Engine::GameObject::Create("Spawn");
        // Inactive while the template is set; switching it on triggers the check, and the message
        // is expected without a frame passing.
        holder->SetActive(false);
        EnemySpawn* spawn = holder->AddComponent<EnemySpawn>();
        spawn->enemyAmount = 2;
        spawn->enemyPrefab = c.tmpl;
        holder->SetActive(true);
        if (*c.error != '\0') {
            EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.error)) << c.error;
            // The exit code is checked in the refused cases alone. The accepted walker comes last,
            // when the code already stands at 1.
            EXPECT_EQ(Engine::Application::exitCode(), 1);
        } else {
            EXPECT_FALSE(log.Contains("EnemySpawn Spawn"));
        }
        Engine::Destroy(holder);
    }
}

} // namespace
