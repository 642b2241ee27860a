#include "battle/choice/SkillSelect.h"
#include "enemy/action/SoilFleeAction.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/attack/EnemyAttackConfigPoint.h"
#include "enemy/attack/EnemyAttackJustRun.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/squad/PlayerController.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"

namespace {

class EnemyDemoRoomTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
    }

    // A fresh run of the stage in the battle scene, its generator seeded.
    void LoadStage(const char* path, uint32_t seed)
    {
        TestSupport::LoadBattleStage(1, path, seed);
        Frames(2);
    }

    static int SquadHp()
    {
        int hp = 0;
        for (const auto& hero : PlayerController::getInstance()->activePlayers) {
            if (const Game::PlayerCtrl* ctrl = hero ? hero->GetComponent<Game::PlayerCtrl>() : nullptr) {
                hp += ctrl->logic.info->hp;
            }
        }
        return hp;
    }
};

// The first room of the demo chapter with the squad standing still: its walkers close in, hit
// the heroes and fall to the lead hero's gun; its snipers stay out of that gun's reach and shoot.
TEST_F(EnemyDemoRoomTest, MonstersOfTheFirstRoomSpawnCloseInAttackAndCountDownAsTheyDie)
{
    LoadStage("Stages/Chapter1/Stage1", 4242);
    ASSERT_NE(PlayerController::getInstance(), nullptr);
    const int hpAtStart = SquadHp();
    ASSERT_GT(hpAtStart, 0);
    Seconds(8.0);
    EnemyController* registry = EnemyController::getInstance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(log.Count("EnemyAttack kill"), 3);
    EXPECT_EQ(log.Count("Walker(Clone) by player1"), 3);
    EXPECT_LT(SquadHp(), hpAtStart);
    const Engine::Vector3 squad = PlayerController::getInstance()->activePlayers.front()->transform()->position();
    // Only the first room's spawners released; the later rooms wait for their turn.
    const std::vector<EnemyAttack*> left = Engine::FindObjectsOfType<EnemyAttack>();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(registry->enemyAmountActive(), 2);
    for (EnemyAttack* brain : left) {
        const float d = Engine::Math::Distance(brain->rootObj()->transform()->position(), squad);
        EXPECT_LE(d, brain->attackRadis) << brain->rootObj()->name();
        EXPECT_GT(d, 8.0f) << brain->rootObj()->name();
    }

    // Hits from the lead hero, as its bullets deal them: the room counts down to 0.
    Engine::GameObject* lead = PlayerController::getInstance()->activePlayers.front().get();
    for (EnemyAttack* brain : left) {
        EnemyController::OnEnemyDamage(brain->rootObj(), 10000.0f, 0, 0, lead);
    }
    EXPECT_EQ(registry->enemyAmountActive(), 0);
    EXPECT_EQ(log.Count("EnemyAttack kill"), 3); // the death clips play first
    // The cleared room lets the squad on, and entering the next room offers the skill choice,
    // which holds the battle until a card is picked.
    bool offered = false;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        Game::SkillSelect* choice = Engine::FindObjectOfType<Game::SkillSelect>();
        if (choice != nullptr && choice->isShow()) {
            offered = true;
            choice->skillComps[0]->OnClick();
        }
    }
    EXPECT_TRUE(offered);
    EXPECT_EQ(log.Count("Sniper(Clone) by player1"), 2);
    EXPECT_TRUE(log.Contains("Room 2 active"));
}

// Chapter 2's last stage opens on the odd monsters: thrown in, a runner bouncing off the walls, a
// burrower, a point runner keeping away and a splitter whose death brings a walker.
TEST_F(EnemyDemoRoomTest, TheOddMonstersOfChapterTwoRunBurrowFleeAndSplit)
{
    LoadStage("Stages/Chapter2/Stage4", 77);
    ASSERT_NE(PlayerController::getInstance(), nullptr);
    bool burrowed = false;
    bool bounced = false;
    Engine::Quaternion runnerFacing(0.0f, 0.0f, 0.0f, 0.0f);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        for (Game::SoilFleeAction* burrow : Engine::FindObjectsOfType<Game::SoilFleeAction>()) {
            burrowed = burrowed || burrow->state() == Game::SoilFleeAction::State::Underground;
        }
        if (EnemyAttackJustRun* runner = Engine::FindObjectOfType<EnemyAttackJustRun>()) {
            const Engine::Quaternion facing = runner->rootObj()->transform()->rotation();
            bounced = bounced || (runnerFacing.w != 0.0f && Engine::Math::Angle(runnerFacing, facing) > 60.0f);
            runnerFacing = facing;
        }
    }
    EnemyController* registry = EnemyController::getInstance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->enemyAmountTotal, 11); // both rooms of odd monsters and the boss
    EXPECT_TRUE(burrowed);
    EXPECT_TRUE(bounced);

    // The point runner, come upon by the squad, runs to one of its room's points.
    EnemyAttackConfigPoint* skittish = Engine::FindObjectOfType<EnemyAttackConfigPoint>();
    ASSERT_NE(skittish, nullptr);
    const Engine::Vector3 squad = PlayerController::getInstance()->activePlayers.front()->transform()->position();
    skittish->rootObj()->transform()->SetPosition(squad + Engine::Vector3(1.0f, 0.0f, 2.0f));
    bool fled = false;
    for (int frame = 0; frame < 120 && !fled; ++frame) {
        Frames(1);
        fled = skittish->onRunning();
    }
    EXPECT_TRUE(fled);

    // The splitter's walker is counted from its death on.
    EnemyAttack* splitter = nullptr;
    for (EnemyAttack* brain : Engine::FindObjectsOfType<EnemyAttack>()) {
        if (brain->rootObj()->name().starts_with("Splitter")) {
            splitter = brain;
        }
    }
    ASSERT_NE(splitter, nullptr);
    // On the first room's floor, where its walker has room to stand.
    splitter->rootObj()->transform()->SetPosition({0.0f, 0.0f, 16.0f});
    const int active = registry->enemyAmountActive();
    EnemyController::OnEnemyDamage(splitter->rootObj(), 100000.0f, 0, 0, nullptr);
    EXPECT_EQ(registry->enemyAmountActive(), active);
    bool walker = false;
    for (int frame = 0; frame < 120 && !walker; ++frame) {
        Frames(1);
        for (EnemyAttack* brain : Engine::FindObjectsOfType<EnemyAttack>()) {
            walker = walker || (brain->rootObj()->name().starts_with("Walker") && !registry->IsEnemyDead(brain->rootObj()));
        }
    }
    EXPECT_TRUE(log.Contains("EnemyBossSkillSummon summon Walker"));
    EXPECT_TRUE(walker);
}

} // namespace
