#include "battle/mission/MissionManager.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Engine.h"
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
        Game::GameLogicGlobal::getInstance()->rand->SetRandSeed(20261229);
        registry = Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
        // The enemy template: a root with its brain on a child, kept inactive.
        walker = Engine::GameObject::Create("Walker");
        walker->SetActive(false);
        Engine::GameObject* body = Engine::GameObject::Create("WalkerBody");
        body->transform()->SetParent(walker->transform());
        body->AddComponent<EnemyAttack>();
    }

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
    spawn->AddOutActiveCondition([&allowed] { return allowed; });
    registry->AddExtraEnemySpawn(spawn);
    EXPECT_EQ(registry->enemyAmountTotal, 3);

    Seconds(1.0);
    EXPECT_EQ(appeared, 0);
    allowed = true;
    Seconds(1.0);
    EXPECT_EQ(appeared, 3);
    EXPECT_EQ(registry->enemyAmountActive(), 3);
    EXPECT_EQ(registry->enemyAmountLeft, 3);
    EXPECT_EQ(spawn->realLeftEnemyAmount(), -1);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 4);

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
    EXPECT_EQ(registry->enemyAmountLeft, appeared);
    EXPECT_EQ(registry->enemyAmountActive(), appeared);
    EXPECT_EQ(spawn->realLeftEnemyAmount(), -1);
}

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
    EXPECT_GT(first->realLeftEnemyAmount() + second->realLeftEnemyAmount(), 0);
}

} // namespace
