/*
 * Checks how a boss brain picks, starts, ends and spaces its skills, with recording skills that
 * stay in use until a test raises their end. Each one writes its id to the fixture's shared list
 * as it begins, so the list shows the order of the choices. A test places a hero in reach, builds
 * the boss with its skills added while the body is inactive, lets time pass and then raises clip
 * events by name. The last two tests put the recording skills inside a skill that holds others,
 * and the same list shows which inner one ran.
 */
#include "BossFixture.h"
#include "enemy/boss/EnemyBossSkillContainer.h"
#include "enemy/boss/EnemyBossSkillSerialize.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameLogicGlobal.h"

using namespace Engine;
using BossTest::RecordingSkill;
using Rule = EnemyAttackSkill::AttackSkillSelectRule;

QV_REGISTER_TYPE(BossTest::RecordingSkill)

namespace {

class EnemyAttackSkillTest : public BossTest::BossFixture {
protected:
    // A boss with n recording skills under the rule, a hero in reach.
    EnemyAttackSkill* BossWithSkills(int n, Rule rule, float wait = 0.0f)
    {
        Hero({3.0f, 0.0f, 0.0f});
        return MakeBoss([&](GameObject* body, EnemyAttackSkill& brain) {
            brain.atkSkillSelectRule = rule;
            brain.attackWait = wait;
            for (int i = 0; i < n; ++i) {
                RecordingSkill* skill = body->AddComponent<RecordingSkill>();
                skill->id = i;
                // Has to be set before the skill can begin, as it writes through this pointer
                // without a null check.
                skill->log = &started;
                brain.attackSkills.emplace_back(skill);
            }
        });
    }

    // Lets each started skill end through its clip's event, n times.
    void RunSkills(EnemyAttackSkill& brain, int n)
    {
        // At most 600 steps of 0.05 s, or 30 s, so a boss that stops starting skills fails the
        // caller's comparison instead of hanging the test. A skill is ended in the same pass that
        // finds it running, the nth one too.
        for (int guard = 0; guard < 600 && static_cast<int>(started.size()) < n; ++guard) {
            Seconds(0.05);
            if (brain.usingSkill() != nullptr) {
                Event(brain, "AttackEnd");
            }
        }
    }
};

TEST_F(EnemyAttackSkillTest, SkillsComeInOrderAndStartAgainAfterTheLast)
{
    EnemyAttackSkill* brain = BossWithSkills(3, Rule::Rule_Order);
    RunSkills(*brain, 5);
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(EnemyAttackSkillTest, DrawnSkillsRepeatForTheSameRunSeed)
{
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeded before the boss is built, so draws made while building it would repeat too. The
        // second pass adds another hero at the same spot, leaving the first in place.
        Game::GameLogicGlobal::getInstance()->rand->SetRandSeed(777);
        started.clear();
        EnemyAttackSkill* brain = BossWithSkills(3, Rule::Rule_Rand);
        RunSkills(*brain, 12);
        runs.push_back(started);
        Destroy(brain->rootObj());
        Frames(1);
    }
    EXPECT_EQ(runs[0], runs[1]);
    ASSERT_EQ(runs[0].size(), 12u);
    for (int i : runs[0]) {
        EXPECT_TRUE(i >= 0 && i <= 2) << i;
    }
    // Every skill can come, the last one included.
    EXPECT_NE(std::find(runs[0].begin(), runs[0].end(), 2), runs[0].end());
}

TEST_F(EnemyAttackSkillTest, TheWaitComesBeforeTheFirstSkillAndAfterEachOne)
{
    Hero({3.0f, 0.0f, 0.0f});
    EnemyAttackSkill* brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        b.attackWaitOnAwake = true;
        b.attackWait = 3.0f;
        RecordingSkill* skill = body->AddComponent<RecordingSkill>();
        skill->log = &started;
        b.attackSkills.emplace_back(skill);
    });
    EXPECT_TRUE(brain->animator()->isAttackWait());
    // The two steps bracket the 3 s wait: nothing may start by 2.8 s, and the skill must have
    // started by 3.2 s. The same pair further down measures the wait again from the skill's end.
    Seconds(2.8);
    EXPECT_TRUE(started.empty());
    Seconds(0.4);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(brain->animator()->isAttack());

    // A clip raising "AttackEnd" twice ends its skill once.
    auto* skill = static_cast<RecordingSkill*>(brain->usingSkill());
    // The skill's pointer is taken before this, because the brain no longer names it once it has
    // ended.
    Event(*brain, "AttackEnd");
    Event(*brain, "AttackEnd");
    EXPECT_EQ(skill->ends, 1);
    EXPECT_EQ(brain->usingSkill(), nullptr);
    EXPECT_TRUE(brain->animator()->isAttackWait());
    Seconds(2.8);
    EXPECT_EQ(started.size(), 1u);
    Seconds(0.4);
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(EnemyAttackSkillTest, ARunningSkillKeepsItsTargetAndTheNextWaitsForANewOne)
{
    EnemyAttackSkill* brain = BossWithSkills(1, Rule::Rule_Order, 1.0f);
    GameObject* hero = heroes.back();
    Seconds(0.2);
    ASSERT_NE(brain->usingSkill(), nullptr);
    // At 25 the hero is past the attack radius of 10 but inside the sight radius of 30, so only
    // the reach is lost.
    hero->transform()->SetPosition({25.0f, 0.0f, 0.0f}); // out of reach, still seen
    Seconds(1.0);
    EXPECT_EQ(brain->usingSkill()->attackTarget(), hero);
    Event(*brain, "DoAttack");
    EXPECT_EQ(static_cast<RecordingSkill*>(brain->usingSkill())->hits, 1);
    Event(*brain, "AttackEnd");
    Seconds(1.0);
    EXPECT_EQ(brain->currentTarget(), nullptr);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(EnemyAttackSkillTest, DeathEndsTheSkillWithForceAndAnnouncesItsSummons)
{
    EnemyController* registry = GameObject::Create("Enemies")->AddComponent<EnemyController>();
    Hero({3.0f, 0.0f, 0.0f});
    EnemyAttackSkill* brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        b.deadCreateEnemyAmount = 2;
        RecordingSkill* skill = body->AddComponent<RecordingSkill>();
        skill->log = &started;
        b.attackSkills.emplace_back(skill);
    });
    Seconds(0.2);
    auto* skill = static_cast<RecordingSkill*>(brain->usingSkill());
    ASSERT_NE(skill, nullptr);
    // Read before the death, so that only the rise counts. The two announced enemies must show in
    // the count at once, with no time passing in between.
    const int active = registry->enemyAmountActive();
    brain->OnEnemyDead(nullptr, 0.0f);
    EXPECT_TRUE(skill->forced);
    EXPECT_EQ(brain->usingSkill(), nullptr);
    EXPECT_EQ(registry->enemyAmountActive(), active + 2);
    EXPECT_TRUE(brain->animator()->isDead);
    Seconds(0.6);
    EXPECT_EQ(brain->attackStatus(), EnemyAttackSkill::attackStatusDef::Def_Stop);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(EnemyAttackSkillTest, SerialSkillRunsItsInnerSkillsInTurnAsOne)
{
    Hero({3.0f, 0.0f, 0.0f});
    std::vector<RecordingSkill*> inner;
    EnemyBossSkillSerialize* serial = nullptr;
    EnemyAttackSkill* brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        // Long enough that the second inner skill cannot come from a new pick by the brain; it has
        // to come from the serial skill itself.
        b.attackWait = 5.0f;
        serial = body->AddComponent<EnemyBossSkillSerialize>();
        for (int i = 0; i < 2; ++i) {
            RecordingSkill* skill = body->AddComponent<RecordingSkill>();
            skill->id = 10 + i;
            skill->log = &started;
            inner.push_back(skill);
            serial->attackSkills.emplace_back(skill);
        }
        // The brain's list holds the serial skill alone. The inner ones sit on the same body but
        // are known only to the serial skill, which the brain keeps naming as the one in use.
        b.attackSkills.emplace_back(serial);
    });
    Seconds(0.2);
    EXPECT_EQ(started, (std::vector<int>{10}));
    Event(*brain, "AttackEnd");
    EXPECT_EQ(started, (std::vector<int>{10, 11})); // at once, its "AttackEnd" counting again
    EXPECT_EQ(brain->usingSkill(), serial);
    Event(*brain, "AttackEnd");
    EXPECT_EQ(brain->usingSkill(), nullptr);
    EXPECT_TRUE(brain->animator()->isAttackWait());
    // One end each: the first event must not also end the inner skill that it starts.
    EXPECT_EQ(inner[0]->ends, 1);
    EXPECT_EQ(inner[1]->ends, 1);
}

TEST_F(EnemyAttackSkillTest, ChooserDrawsItsInnerSkillEachTimeItsSlotComes)
{
    Hero({3.0f, 0.0f, 0.0f});
    EnemyBossSkillContainer* chooser = nullptr;
    EnemyAttackSkill* brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        chooser = body->AddComponent<EnemyBossSkillContainer>();
        chooser->atkSkillSelectRule = Rule::Rule_Order;
        for (int i = 0; i < 2; ++i) {
            RecordingSkill* skill = body->AddComponent<RecordingSkill>();
            skill->id = 20 + i;
            skill->log = &started;
            chooser->attackSkills.emplace_back(skill);
        }
        // With a single slot in the brain's list, each pick lands on the chooser, which keeps its
        // own place between picks: 20, then 21, then back to 20.
        b.attackSkills.emplace_back(chooser);
    });
    RunSkills(*brain, 3);
    EXPECT_EQ(started, (std::vector<int>{20, 21, 20}));
}

} // namespace
