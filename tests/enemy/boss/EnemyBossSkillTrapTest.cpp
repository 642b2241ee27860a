/*
 * Gives a boss one skill, a trap built from a template, and follows that trap from the start of
 * the skill to its end or to the boss's death. SetUp wires the parts together, and the tests then
 * only move time or send a hit. They hold the trap through a Ref, which turns false once the
 * object is destroyed.
 */
#include "BossFixture.h"
#include "battle/trap/TrapCommon.h"
#include "enemy/boss/EnemyBossSkillTrap.h"
#include "enemy/registry/EnemyController.h"

using namespace Engine;

namespace {

class EnemyBossSkillTrapTest : public BossTest::BossFixture {
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        GameObject::Create("Enemies")->AddComponent<EnemyController>();
        Hero({0.0f, 0.0f, 3.0f});
        trapTemplate = GameObject::Create("Spikes");
        trapTemplate->SetActive(false);
        trapTemplate->transform()->SetLocalPosition({0.0f, 0.0f, 1.5f});
        trapTemplate->AddComponent<Game::TrapCommon>();
        // The skill must be in attackSkills before time runs, as the brain picks it from there.
        brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
            skill = body->AddComponent<EnemyBossSkillTrap>();
            skill->attackDuration = 3000;
            skill->externalDamage = 7.5f;
            skill->trapPrefab = Ref<GameObject>(trapTemplate);
            b.attackWait = 5.0f;
            b.info.hitDamage = 20.0f;
            b.attackSkills.emplace_back(skill);
        });
    }

    GameObject* trapTemplate = nullptr;
    EnemyBossSkillTrap* skill = nullptr;
    EnemyAttackSkill* brain = nullptr;
};

TEST_F(EnemyBossSkillTrapTest, TheTrapCarriesTheBossDamageForItsTimeThenGoes)
{
    Seconds(0.1);
    ASSERT_EQ(brain->usingSkill(), skill);
    GameObject* trap = skill->trapInst();
    ASSERT_NE(trap, nullptr);
    const Ref<GameObject> kept(trap);
    // Under the boss, where the template puts it.
    EXPECT_EQ(trap->transform()->parent(), brain->transform());
    EXPECT_EQ(trap->transform()->localPosition(), Vector3(0.0f, 0.0f, 1.5f));
    const Game::TrapCommon* common = trap->GetComponent<Game::TrapCommon>();
    // With a damage() of 20 the sum is 27.5, and the cast drops the fraction, leaving 27.
    EXPECT_EQ(common->externalDamagedamage, static_cast<int>(brain->damage() + 7.5f));
    EXPECT_EQ(common->externalDamageStyle, 4);

    // attackDuration is 3000, so after 2999 the trap still stands and one more ends it.
    AdvanceTo(Now() + 2999);
    Seconds(0.05);
    EXPECT_TRUE(kept);
    AdvanceTo(Now() + 1);
    Seconds(0.05);
    EXPECT_FALSE(kept);
    EXPECT_EQ(brain->usingSkill(), nullptr);
}

TEST_F(EnemyBossSkillTrapTest, TheTrapGoesAtOnceWhenTheBossDies)
{
    // The registry ignores hits on enemies it was never told of.
    EnemyController::getInstance()->OnEnemyAppear(brain->rootObj(), 0);
    Seconds(0.1);
    const Ref<GameObject> kept(skill->trapInst());
    ASSERT_TRUE(kept);
    EnemyController::OnEnemyDamage(brain->rootObj(), 1.0e9f, 0, 0, nullptr);
    // No frame runs after the hit, so the removal must happen inside the death itself.
    EXPECT_FALSE(kept);
}

} // namespace
