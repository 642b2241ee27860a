/*
 * Loads the demo skills, applies them to heroes and checks what they do in play. Give creates a
 * skill's buffs in list order on one hero; the tests then raise triggers by hand or move the logic
 * clock and read values, health and enemy effects. Where the number of hits needed is not fixed,
 * TriggerUntil repeats a trigger until the awaited state shows.
 */
#include "enemy/attack/EnemyAttack.h"
#include "framework/config/ResLoader.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/cell/BuffCaculate.h"
#include "skill/owner/BuffUnit.h"
#include "skill/channel/BuffSpFrozen.h"
#include "skill/skill/Skill.h"
#include "support/BuffTest.h"

#include <string>

namespace {

using TestSupport::BuffTest;
using Skill::BuffOwner;

// The demo skills, applied the way a hero applies a skill: its buff list created in order.
class DemoSkillsTest : public BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        for (int id = 1; id <= 2; ++id) {
            AddHero(id, 500, 1000);
            Skill::BuffCaculate::InitializePlayerBuff(HeroOwner(id - 1));
        }
    }
    // The asserts end only this method, so a skill that fails to load is reported while the
    // calling test runs on.
    void Give(const std::string& path, int hero = 0)
    {
        const auto skill = Game::ResLoader::LoadSkill(path);
        ASSERT_NE(skill, nullptr) << path;
        ASSERT_FALSE(skill->buffs().empty()) << path;
        for (const auto& tmpl : skill->buffs()) {
            HeroOwner(hero).CreateBuff(tmpl);
        }
    }
    EnemyAttack& Enemy()
    {
        EnemyAttack& e = AddEnemy(1000.0f, 2000);
        Skill::BuffCaculate::InitializeEnemyBuff(*e.buffOwner);
        return e;
    }
    // Raises a trigger until `done` holds, at most `tries` times; the number of tries taken.
    template <class F>
    int TriggerUntil(Time time, BuffOwner* target, F done, int tries = 200)
    {
        for (int i = 1; i <= tries; ++i) {
            // Each try comes 17 ms after the last, so timers and cool-downs run on in between; 200
            // tries cover 3400 ms.
            AdvanceTo(Now() + 17);
            HeroOwner(0).OnTriggerTime(time, target);
            if (done()) {
                return i;
            }
        }
        // The state never came; callers catch this by asking for a result above 0.
        return -1;
    }
};

TEST_F(DemoSkillsTest, ValueSkillsRaiseTheirFormulaAndCellValues)
{
    Give("Skills/DemoAttackUp");
    Give("Skills/DemoCritical");
    EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Attack, 1.0f), 1.2f);
    EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Critical, 0.0f), 150.0f);
    // Give picks hero 0 by default, so the second hero keeps the neutral factor of 1.
    EXPECT_FLOAT_EQ(HeroOwner(1).GetBuffValue(T::Type_Attack, 1.0f), 1.0f);
}

TEST_F(DemoSkillsTest, KillFrenzyHealAndSquadGuardActOnTheirMoments)
{
    Give("Skills/DemoKillFrenzy");
    Give("Skills/DemoHeal");
    Give("Skills/DemoSquadGuard");
    BuffOwner killed;
    HeroOwner(0).OnTriggerTime(Time::Time_Kill, &killed);
    // The kill comes before the clock moves and its bonus ends at 3000 exactly, so 2999 still
    // reads 1.3.
    EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Damage, 1.0f), 1.3f);
    AdvanceTo(2999);
    EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Damage, 1.0f), 1.3f);
    AdvanceTo(3000);
    EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Damage, 1.0f), 1.0f);
    // The keep-create check served both heroes at its first run.
    EXPECT_FLOAT_EQ(HeroOwner(1).GetBuffValue(T::Type_Dodge, 0.0f), 800.0f);
    // Healed 50 and a tenth of 1000 at 5000 ms.
    const Game::PlayerInfo& hero = *Skill::BuffUnit::PlayerInfoOf(HeroOwner(0));
    AdvanceTo(5000);
    EXPECT_EQ(hero.hp, 650);
}

TEST_F(DemoSkillsTest, ShotsBurnFreezeAndSlowTheEnemiesTheyHit)
{
    Give("Skills/DemoBurningShot");
    Give("Skills/DemoFrostShot");
    EnemyAttack& enemy = Enemy();
    BuffOwner& target = *enemy.buffOwner;
    EXPECT_GT(TriggerUntil(Time::Time_Damage, &target, [&] { return target.GetBuffValue(T::Type_Frozen, 0.0f) > 0.0f; }), 0);
    EXPECT_FLOAT_EQ(enemy.bfSpEffect->GetSpParameter(Skill::BuffSpEffect::BuffSpecialDef::Def_Frozen), 1.0f);
    EXPECT_LT(enemy.bfSpEffect->GetSpParameters(2), 1.0f);
    // Read after the freeze has shown, so only damage dealt from here on can end the second loop.
    const float before = enemy.info.health;
    EXPECT_GT(TriggerUntil(Time::Time_Damage, &target, [&] { return enemy.info.health < before; }), 0);
}

TEST_F(DemoSkillsTest, RampageStacksToFiveWithItsFullStackBonus)
{
    Give("Skills/DemoRampage");
    for (int i = 1; i <= 6; ++i) {
        HeroOwner(0).OnTriggerTime(Time::Time_Attack, &HeroOwner(0));
        // The sixth trigger finds the stack full: attack stays at 1 + 5 x 0.05 = 1.25, and the 200
        // critical gained at the fifth is not added twice.
        const int n = i < 5 ? i : 5;
        EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Attack, 1.0f), 1.0f + 0.05f * static_cast<float>(n)) << i;
        EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Critical, 0.0f), i >= 5 ? 200.0f : 0.0f) << i;
    }
    // The clock stood still through all six triggers, so the whole stack is over by 4000.
    AdvanceTo(4000);
    EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Attack, 1.0f), 1.0f);
}

} // namespace
