/*
 * Covers the boss skills that summon enemies or move at random, and the check that refuses bosses
 * whose summons lead back to themselves. A summon skill takes a prefab and an appearance
 * component: one places the enemy at a listed point at once, the other throws an object and brings
 * the enemy in where it lands. Each DoAttack event asks for one summon, and the registry's active
 * count shows when the enemy has really arrived. SetUp must create the registry and the ground
 * first, as points without ground under them are passed over.
 */
#include "BossFixture.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyBossSkillRandMove.h"
#include "enemy/boss/EnemyBossSkillSummon.h"
#include "enemy/boss/EnemyBossSummonAppearPosition.h"
#include "enemy/boss/EnemyBossSummonAppearThrow.h"
#include "enemy/registry/EnemyController.h"
#include "engine/physics/BoxCollider.h"
#include "framework/run/GameLogicGlobal.h"

using namespace Engine;

namespace {

class EnemyBossSkillSummonTest : public BossTest::BossFixture {
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        registry = GameObject::Create("Enemies")->AddComponent<EnemyController>();
        // Ground from x -10 to 10; beyond it nothing is walkable.
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        // A template only: it stays inactive, and its enemy component sits on a child body. Tests
        // count the enemies made from it.
        minion = GameObject::Create("Minion");
        minion->SetActive(false);
        GameObject* minionBody = GameObject::Create("MinionBody");
        minionBody->transform()->SetParent(minion->transform());
        minionBody->AddComponent<EnemyAttack>();
        Hero({0.0f, 0.0f, 5.0f});
    }

    EnemyController* registry = nullptr;
    GameObject* minion = nullptr;
};

TEST_F(EnemyBossSkillSummonTest, SummonsAppearOnWalkablePointsAndCountIntoTheRoom)
{
    EnemyBossSkillSummon* skill = nullptr;
    EnemyBossSummonAppearPosition* appear = nullptr;
    EnemyAttackSkill* brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        appear = body->AddComponent<EnemyBossSummonAppearPosition>();
        // Each point serves one summon. Two of the four lie on the ground, which ends 10 units
        // from the centre, so this boss can summon twice.
        appear->posUseOnce = true;
        appear->posInfos.resize(4);
        appear->posInfos[0].position = {3.0f, 0.0f, 0.0f};
        appear->posInfos[1].position = {30.0f, 0.0f, 0.0f}; // off the ground
        appear->posInfos[2].position = {-3.0f, 0.0f, 0.0f};
        appear->posInfos[3].position = {0.0f, 0.0f, -40.0f};
        skill = body->AddComponent<EnemyBossSkillSummon>();
        skill->summonInfo.prefab = Ref<GameObject>(minion);
        skill->summonAppear = Ref<EnemyBossSkillSummon::EnemySummonAppear>(appear);
        // Short, so that waiting 1.1 seconds is enough for the brain to pick the skill again.
        b.attackWait = 1.0f;
        b.attackSkills.emplace_back(skill);
    });
    Seconds(0.1);
    ASSERT_EQ(brain->usingSkill(), skill);
    // Counts are compared with this starting value, so enemies already registered don't matter.
    const int active = registry->enemyAmountActive();
    Event(*brain, "DoAttack");
    // A position appearance completes at once, so the skill ends right after its summon.
    EXPECT_EQ(registry->enemyAmountActive(), active + 1);
    EXPECT_EQ(brain->usingSkill(), nullptr);
    EXPECT_EQ(log.Count("EnemyBossSkillSummon summon"), 1);

    Seconds(1.1);
    ASSERT_EQ(brain->usingSkill(), skill);
    Event(*brain, "DoAttack");
    EXPECT_EQ(registry->enemyAmountActive(), active + 2);
    // Both walkable points are used: the third summon finds none and makes nothing.
    Seconds(1.1);
    Event(*brain, "DoAttack");
    EXPECT_EQ(registry->enemyAmountActive(), active + 2);
    // With no enemy made there is no appearance to complete, so nothing has ended the skill.
    EXPECT_EQ(brain->usingSkill(), skill);
}

TEST_F(EnemyBossSkillSummonTest, AThrowFliesAnArcAndTheEnemyAppearsWhereItLands)
{
    GameObject* rock = GameObject::Create("Rock");
    EnemyBossSkillSummon* skill = nullptr;
    EnemyAttackSkill* brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        EnemyBossSummonAppearThrow* appear = body->AddComponent<EnemyBossSummonAppearThrow>();
        appear->throwPrefab = Ref<GameObject>(rock);
        appear->throwInfo.speed = 10.0f;
        appear->throwInfo.flyHeight = 4.0f;
        skill = body->AddComponent<EnemyBossSkillSummon>();
        skill->summonInfo.prefab = Ref<GameObject>(minion);
        skill->summonAppear = Ref<EnemyBossSkillSummon::EnemySummonAppear>(appear);
        skill->summonTimes = 2;
        b.attackWait = 5.0f;
        b.attackSkills.emplace_back(skill);
    });
    // The hero 20 units away: two seconds of flight.
    heroes[0]->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    // The hero's new distance of 20 has to lie within the attack radius, or the brain wouldn't
    // start the skill.
    brain->attackRadis = 25.0f;
    Seconds(0.1);
    ASSERT_EQ(brain->usingSkill(), skill);
    const int active = registry->enemyAmountActive();
    // One event more than summonTimes allows; the third must not add to the count of 2.
    for (int i = 0; i < 3; ++i) {
        Event(*brain, "DoAttack");
    }
    EXPECT_EQ(skill->summonRef(), 2);
    float top = 0.0f;
    // These 60 frames cover the first of the two seconds of flight, long enough to pass the top of
    // the arc.
    for (int i = 0; i < 60; ++i) {
        Seconds(1.0 / 60.0);
        // The thrown objects are made by the skill and not handed to the test, so they are looked
        // up among all live components. The highest point of either one is kept.
        for (Component* c : Runtime::components()) {
            if (auto* node = dynamic_cast<EnemyBossSummonAppearThrowNode*>(c); node != nullptr && node->isFlying()) {
                top = std::max(top, node->transform()->position().y);
            }
        }
    }
    EXPECT_NEAR(top, 6.77f, 0.1f);
    // Half-way through the flight neither enemy has appeared yet: a throw counts on landing, not
    // on release.
    EXPECT_EQ(registry->enemyAmountActive(), active);
    // Brings the flight to 2.1 seconds, just past the 20 / 10 = 2 it takes.
    Seconds(1.1);
    EXPECT_EQ(registry->enemyAmountActive(), active + 2);
    EXPECT_EQ(brain->usingSkill(), nullptr); // ended when the second one landed
}

TEST_F(EnemyBossSkillSummonTest, RandomMovesGoTheirRadiusWithPausesBetween)
{
    EnemyBossSkillRandMove* move = nullptr;
    EnemyAttackSkill* brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        move = body->AddComponent<EnemyBossSkillRandMove>();
        // Each move takes 5 / 10 = 0.5 seconds, and the pause of 1000 milliseconds runs on the
        // timer clock, so waiting with Seconds alone doesn't end it.
        move->moveTimes = 3;
        move->delayAfterMove = 1000;
        move->randRadius = 5.0f;
        move->moveSpeed = 10.0f;
        b.attackWait = 5.0f;
        b.attackSkills.emplace_back(move);
    });
    // A fixed seed gives the same directions on every run.
    Random::InitState(4);
    auto& run = *Game::GameLogicGlobal::getInstance();
    Seconds(0.1);
    ASSERT_EQ(brain->usingSkill(), move);
    const Vector3 start(0.0f); // where the boss stood when the first move was planned
    Seconds(0.6);
    EXPECT_EQ(move->moveCount(), 1);
    EXPECT_TRUE(move->isPausing());
    EXPECT_EQ(brain->animator()->customAnima(), "idle01");
    // The direction is random, but the distance from the start must equal the radius.
    EXPECT_NEAR(Math::Distance(brain->rootObj()->transform()->position(), start), 5.0f, 1e-3f);
    // Each pass ends one pause and leaves time for one move, which adds moves two and three. No
    // pause follows the last move: the skill ends and clears the idle animation.
    for (int i = 0; i < 2; ++i) {
        AdvanceTo(run.timeCount + 1000);
        Seconds(0.6);
    }
    EXPECT_EQ(move->moveCount(), 3);
    EXPECT_EQ(brain->usingSkill(), nullptr);
    EXPECT_EQ(brain->animator()->customAnima(), "");
}

TEST_F(EnemyBossSkillSummonTest, SummonsThatComeBackToTheirBossQuitWhenRead)
{
    // Boss templates summoning each other as the case lays out; the boss shown summons the first.
    const auto bossTemplate = [](const char* name) {
        GameObject* tmpl = GameObject::Create(name);
        tmpl->SetActive(false);
        GameObject* body = GameObject::Create(std::string(name) + "Body");
        body->transform()->SetParent(tmpl->transform());
        return body->AddComponent<EnemyBossSkillSummon>();
    };
    EnemyBossSkillSummon* self = bossTemplate("Self");
    // The shortest loop: a template that summons itself.
    self->summonInfo.prefab = self->gameObject()->transform()->parent()->gameObject();
    EnemyBossSkillSummon* ping = bossTemplate("Ping");
    EnemyBossSkillSummon* pong = bossTemplate("Pong");
    // A loop of two: Ping summons Pong, and Pong summons Ping.
    ping->summonInfo.prefab = pong->gameObject()->transform()->parent()->gameObject();
    pong->summonInfo.prefab = ping->gameObject()->transform()->parent()->gameObject();
    EnemyBossSkillSummon* lead = bossTemplate("Lead");
    // A chain that ends, since the minion has no summon skill.
    lead->summonInfo.prefab = minion;
    struct Case {
        GameObject* summoned;
        const char* error; // empty: refused nothing
    };
    const Case cases[] = {
        {self->summonInfo.prefab.get(), "summons come back to Self"},
        {ping->summonInfo.prefab.get(), "summons come back to Pong"},
        {lead->gameObject()->transform()->parent()->gameObject(), ""},
        {minion, ""},
    };
    for (const Case& c : cases) {
        log.Clear();
        GameObject* boss = GameObject::Create("Shown");
        // Inactive until the prefab is set, because the chain of summons is followed when the boss
        // is activated.
        boss->SetActive(false);
        boss->AddComponent<EnemyBossSkillSummon>()->summonInfo.prefab = c.summoned;
        boss->SetActive(true);
        if (*c.error != '\0') {
            EXPECT_TRUE(log.ContainsAt(LogLevel::Error, c.error)) << c.error;
            EXPECT_EQ(Application::exitCode(), 1);
        } else {
            // The log is cleared for each case, so an error from an earlier loop can't be mistaken
            // for one here.
            EXPECT_FALSE(log.Contains("summons come back")) << c.summoned->name();
        }
        Destroy(boss);
    }
}

} // namespace
