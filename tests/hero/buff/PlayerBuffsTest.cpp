/*
 * Checks how a hero's buff owner handles buffs bound to a single attack and buffs that arrive with
 * a skill. A template's affectIndex names its attack, with 0 for no binding, while the owner's
 * actionIndex says which attack is being computed; values and triggers are filtered by comparing
 * the two. Skills put their templates into the same owner and take them out again on removal.
 */
#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/skill/Skill.h"
#include "support/BuffTest.h"

#include <memory>

namespace {

using Skill::BuffOwner;

class PlayerBuffsTest : public TestSupport::BuffTest {
protected:
    // The cast is unchecked, so AddHero must have created the hero at this index before the call.
    Game::PlayerBuffs& Buffs(int index) const { return static_cast<Game::PlayerBuffs&>(HeroOwner(index)); }
    Tmpl& Bound(T type, float value, int affect)
    {
        // Returned by reference so that a test can still add subs to the template before it
        // creates the buff.
        Tmpl& t = Keep(Make(type, 0, value));
        t.affectIndex = affect;
        return t;
    }
};

TEST_F(PlayerBuffsTest, AttackBoundValuesCountOnlyUnderTheirAttackAndMaxHealthUnderNone)
{
    Game::PlayerInfo& hero = AddHero(1, 1000, 1000);
    Game::PlayerBuffs& buffs = Buffs(0);
    // Makes 1 and 2 the hero's valid attacks, which leaves the buff bound to attack 3 without a
    // place.
    buffs.actionAmount = 2;
    buffs.CreateBuff(Bound(T::Type_HpMax, 0.5f, 1));
    buffs.CreateBuff(Bound(T::Type_HpMax, 0.1f, 0));
    buffs.CreateBuff(Bound(T::Type_HpMax, 2.0f, 3)); // an attack the hero does not have: nowhere to count
    struct Case {
        int action;
        float value;
    };
    // Under attack 1 the bound and the unbound buff add up, 0.5 + 0.1 = 0.6; otherwise only 0.1
    // counts. Max health stays at 1000 * 1.1 = 1100 throughout.
    for (const Case c : {Case{0, 0.1f}, Case{1, 0.6f}, Case{2, 0.1f}}) {
        buffs.actionIndex = c.action;
        EXPECT_FLOAT_EQ(buffs.GetBuffValue(T::Type_HpMax, 0.0f), c.value) << c.action;
        // Max health is read outside any attack, and the attack being computed comes back.
        EXPECT_EQ(hero.GetMaxHp(), 1100) << c.action;
        EXPECT_EQ(buffs.actionIndex, c.action);
    }
}

TEST_F(PlayerBuffsTest, AttackBoundTriggersFireOnlyForTheirAttack)
{
    AddHero(1, 1000, 1000);
    Game::PlayerBuffs& buffs = Buffs(0);
    Tmpl& creator = Bound(T::Type_BuffAtKillToSelf, 0, 1);
    creator.subs.push_back(Make<Sub>(T::Type_Damage, 0, 1.2f, 100000));
    buffs.CreateBuff(creator);
    BuffOwner killed;
    struct Case {
        int action;
        size_t made;
    };
    // Attack 2 does not match the binding to 1 and makes nothing, attack 1 matches, and a kill
    // reported with no attack (0) fires the bound trigger as well.
    for (const Case c : {Case{2, 0}, Case{1, 1}, Case{0, 1}}) {
        // Measured anew on each row, since buffs made by earlier rows stay in the map.
        const size_t before = buffs.GetBuffMap().size();
        buffs.CaculateTriggerTime(Time::Time_Kill, &killed, c.action);
        EXPECT_EQ(buffs.GetBuffMap().size() - before, c.made) << c.action;
        EXPECT_EQ(buffs.actionIndex, 0);
    }
}

TEST_F(PlayerBuffsTest, RemovingASkillEndsItsBuffsAndADeathClearingSkillsBuffsOnOthers)
{
    AddHero(1, 1000, 1000);
    Game::PlayerBuffs& buffs = Buffs(0);
    BuffOwner enemy;
    for (const bool deadClear : {false, true}) {
        Skill::SkillTemplate tmpl;
        tmpl.deadClear = deadClear;
        tmpl.buffs.push_back(Make(T::Type_Attack, 0, 0.5f));
        Tmpl hit = Make(T::Type_BuffAtDamageToTarget, 0, 0);
        hit.subs.push_back(Make<Sub>(T::Type_Damage, 0, 1.2f, 100000));
        tmpl.buffs.push_back(hit);
        const auto skill = std::make_shared<Skill::Skill>(tmpl);
        buffs.AddSkill(skill);
        buffs.AddSkill(skill); // once per skill
        // A second copy from the repeated AddSkill would show up here as 1.0 instead of 0.5.
        EXPECT_FLOAT_EQ(buffs.GetBuffValue(T::Type_Attack, 0.0f), 0.5f);
        // The trigger hands the skill's sub buff to the enemy, which puts it on an owner that
        // RemoveSkill is not called on.
        buffs.OnTriggerTime(Time::Time_Damage, &enemy);
        EXPECT_FLOAT_EQ(enemy.GetBuffValue(T::Type_Damage, 1.0f), 1.2f);
        buffs.RemoveSkill(skill);
        EXPECT_FALSE(buffs.HasSkill(skill));
        EXPECT_FLOAT_EQ(buffs.GetBuffValue(T::Type_Attack, 0.0f), 0.0f) << deadClear;
        // What it gave another unit ends with it only when it clears at death.
        EXPECT_EQ(enemy.GetBuffValue(T::Type_Damage, 1.0f), deadClear ? 1.0f : 1.2f) << deadClear;
        // The enemy is shared by both rows, and the row without deadClear leaves its 1.2 buff
        // behind.
        enemy.Clear();
    }
}

} // namespace
