/*
 * Plays whole boss templates against a hero, one frame at a time, and checks the order in which
 * their skills begin. The fixture first lays out an enemy registry and a floor; each test then
 * places a hero, and any map or walls, before calling the fight, which spawns the boss right away.
 * The fight seeds the random numbers, steps the frames and the logic clock together, and hands
 * back the type names of the skills for the test to compare.
 */
#include "BossFixture.h"
#include "battle/map/MapConfig.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "engine/physics/BoxCollider.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"

using namespace Engine;

namespace {

class DemoBossTest : public BossTest::BossFixture {
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        registry = GameObject::Create("Enemies")->AddComponent<EnemyController>();
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(8);
        // Half a unit down, a box one unit high has its top face at y = 0, the height the bosses
        // are spawned at.
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    }

    // Plays the demo boss against one hero standing still and lists the skills it began.
    std::vector<std::string> Fight(const char* path, uint32_t seed)
    {
        // Both generators start from the seed, so a second fight does not carry on from the
        // numbers the first one left.
        Game::GameLogicGlobal::getInstance()->rand->SetRandSeed(seed);
        Random::InitState(seed);
        GameObject* boss = Instantiate(Resources::LoadTemplate(path), Vector3(0.0f, 0.0f, 5.0f), Math::Identity());
        registry->OnEnemyAppear(boss, 1);
        EnemyAttackSkill* brain = boss->GetComponentInChildren<EnemyAttackSkill>();
        std::vector<std::string> begun;
        const EnemyAttackSkill::EnemyBossSkillBase* last = nullptr;
        for (int frame = 0; frame < 60 * 35 && brain != nullptr; ++frame) {
            Frames(1);
            // The battle's logic clock, which pauses and automatic ends count on.
            AdvanceTo(Now() + 17);
            const EnemyAttackSkill::EnemyBossSkillBase* now = brain->usingSkill();
            // A skill is listed when it differs from the one seen a frame earlier, so one running
            // for many frames counts once. Seeing none, A, A, none, A lists A twice, as the empty
            // frame clears the last one.
            if (now != nullptr && now != last) {
                begun.push_back(now->GetType().simpleName);
            }
            last = now;
        }
        Destroy(boss);
        registry->ResetEnemy(); // the summoned ones too
        Frames(1);
        return begun;
    }

    EnemyController* registry = nullptr;
};

TEST_F(DemoBossTest, TheDemoBossRunsItsSkillsInOrderAndHurtsTheHero)
{
    Hero({0.0f, 0.0f, 0.0f});
    const Game::PlayerInfo& info = *heroes[0]->GetComponent<Game::PlayerCtrl>()->logic.info;
    const int hp = info.hp;
    const std::vector<std::string> begun = Fight("Battle/Enemies/BossDemo", 5);
    std::string all;
    for (const std::string& b : begun) {
        all += b + " ";
    }
    ASSERT_GE(begun.size(), 5u) << all;
    EXPECT_EQ(begun[0], "EnemyBossSkillBullet");
    EXPECT_EQ(begun[1], "EnemyBossSkillJump");
    EXPECT_EQ(begun[2], "EnemyBossSkillRandMove");
    EXPECT_EQ(begun[3], "EnemyBossSkillSummon");
    EXPECT_EQ(begun[4], "EnemyBossSkillImpactBullet");
    EXPECT_LT(info.hp, hp);
    EXPECT_GE(log.Count("EnemyBossSkillSummon summon"), 1);
}

TEST_F(DemoBossTest, TheDrawingVariantRepeatsItsChoicesForTheSameSeed)
{
    AddHero(1, 10000000, 10000000); // outlives both fights
    const std::vector<std::string> first = Fight("Battle/Enemies/BossDemoRand", 11);
    // Puts the hero back, as the first fight may have moved it and the second has to begin from
    // the same place.
    heroes[0]->transform()->SetPosition(Vector3(0.0f));
    const std::vector<std::string> second = Fight("Battle/Enemies/BossDemoRand", 11);
    // Two empty lists would be equal as well, so the length is checked first.
    ASSERT_GE(first.size(), 5u);
    EXPECT_EQ(first, second);
}

TEST_F(DemoBossTest, TheDeepBossRunsOffTheWallsFiresBurrowsAndSetsATrap)
{
    GameObject* mapObject = GameObject::Create("Map");
    mapObject->SetActive(false);
    Game::MapConfig* map = mapObject->AddComponent<Game::MapConfig>();
    Game::MapConfig::MapPoints group;
    group.groupKey = 60; // its room group, in room 0
    group.points = {{-3.0f, 0.0f, 8.0f}, {3.0f, 0.0f, 8.0f}};
    map->pointConfig = std::vector<Game::MapConfig::MapPoints>{group};
    mapObject->SetActive(true);
    // A walled square for the runs to bounce in.
    PlayerController::getInstance()->obstacleLayer = 1 << 9;
    // Four walls one unit thick, centred 8.5 out, leave a square from -8 to 8 inside; at 20 long
    // they overlap at the corners. Their layer 9 is the bit set in the mask above.
    for (const float side : {-8.5f, 8.5f}) {
        for (const bool alongX : {false, true}) {
            GameObject* wall = GameObject::Create("Wall");
            wall->SetLayer(9);
            wall->transform()->SetPosition(alongX ? Vector3(side, 1.5f, 0.0f) : Vector3(0.0f, 1.5f, side));
            wall->AddComponent<BoxCollider>()->SetSize(alongX ? Vector3(1.0f, 3.0f, 20.0f) : Vector3(20.0f, 3.0f, 1.0f));
        }
    }
    AddHero(1, 10000000, 10000000);
    const std::vector<std::string> begun = Fight("Battle/Enemies/BossDeep", 3);
    ASSERT_GE(begun.size(), 4u);
    EXPECT_EQ(begun[0], "EnemyBossSkillReboundRun");
    EXPECT_EQ(begun[1], "EnemyBossSkillBullet");
    EXPECT_EQ(begun[2], "EnemyBossSkillUnderGround");
    EXPECT_EQ(begun[3], "EnemyBossSkillTrap"); // it came up again and went on
    EXPECT_FALSE(log.Contains("has no map points"));
}

} // namespace
