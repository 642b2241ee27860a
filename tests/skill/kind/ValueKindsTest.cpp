#include "enemy/attack/EnemyAttack.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/owner/BuffOwner.h"
#include "framework/run/GameLogicGlobal.h"
#include "support/BuffTest.h"

namespace {

using TestSupport::BuffTest;
using Skill::BuffOwner;

class ValueKindsTest : public BuffTest {};

TEST_F(ValueKindsTest, ParamKindsSetTheirParamsAndUndoThemAsTheirKindSays)
{
    BuffOwner owner;
    // A lasting param goes to 0 when either buff ends, the other one still live.
    auto protectA = owner.CreateBuff(Keep(Make(T::Type_Protect, 300, 0)));
    owner.CreateBuff(Keep(Make(T::Type_Protect, 500, 0)));
    EXPECT_FLOAT_EQ(owner.GetBuffParam(T::Type_Protect, -1), 500.0f);
    owner.RemoveBuff(*protectA);
    protectA->UnInitialize();
    EXPECT_FLOAT_EQ(owner.GetBuffParam(T::Type_Protect, -1), 0.0f);

    // A plain param stays after its buff.
    auto shoot = owner.CreateBuff(Keep(Make(T::Type_DoubleShoot, 2, 0)));
    shoot->UnInitialize();
    EXPECT_FLOAT_EQ(owner.GetBuffParam(T::Type_DoubleShoot, -1), 2.0f);

    // Bit sets OR in and clear their own bits.
    auto bit1 = owner.CreateBuff(Keep(Make(T::TypePet_DeadEffectOpen, 1, 0)));
    owner.CreateBuff(Keep(Make(T::TypePet_DeadEffectOpen, 4, 0)));
    EXPECT_FLOAT_EQ(owner.GetBuffParam(T::TypePet_DeadEffectOpen, 0), 5.0f);
    bit1->UnInitialize();
    EXPECT_FLOAT_EQ(owner.GetBuffParam(T::TypePet_DeadEffectOpen, 0), 4.0f);

    // Custom params and drop enhancements count the integer parts.
    auto custom = owner.CreateBuff(Keep(Make(T::Type_CustomParam, 7.9f, 3.6f)));
    auto drop = owner.CreateBuff(Keep(Make(T::Type_DropValueEnhance, 2, 150)));
    EXPECT_EQ(owner.GetCustomParam(7), 3);
    EXPECT_EQ(owner.GetDropValueEnhance(2), 150);
    custom->UnInitialize();
    drop->UnInitialize();
    EXPECT_EQ(owner.GetCustomParam(7), 0);
    EXPECT_EQ(owner.GetDropValueEnhance(2), 0);
}

TEST_F(ValueKindsTest, MaxHealthGainsTheAddedMaximumAndKeepsTheRatioAtTheEnd)
{
    Game::PlayerInfo& hero = AddHero(1, 800, 1000);
    BuffOwner& owner = HeroOwner(0);
    auto bf = owner.CreateBuff(Keep(Make(T::Type_HpMax, 0, 0.2f)));
    EXPECT_EQ(hero.GetMaxHp(), 1200);
    EXPECT_EQ(hero.hp, 1000);
    owner.RemoveBuff(*bf);
    bf->UnInitialize();
    EXPECT_EQ(hero.GetMaxHp(), 1000);
    EXPECT_EQ(hero.hp, 833);
}

TEST_F(ValueKindsTest, BurningHitsAnEnemyOnTheLogicClockUntilItEndsOrTheEnemyGoes)
{
    EnemyAttack& enemy = AddEnemy(100.0f);
    auto bf = enemy.buffOwner->CreateBuff(Keep(Make(T::Type_Burning, 500, 30)));
    AdvanceTo(499);
    EXPECT_FLOAT_EQ(enemy.info.health, 100.0f);
    AdvanceTo(500);
    EXPECT_FLOAT_EQ(enemy.info.health, 70.0f);
    AdvanceTo(1000);
    EXPECT_FLOAT_EQ(enemy.info.health, 40.0f);
    enemy.buffOwner->RemoveBuff(*bf);
    bf->UnInitialize();
    AdvanceTo(2000);
    EXPECT_FLOAT_EQ(enemy.info.health, 40.0f);

    // An enemy destroyed while burning: the timer ends without reaching it.
    EnemyAttack& other = AddEnemy(100.0f);
    other.buffOwner->CreateBuff(Keep(Make(T::Type_Burning, 500, 30)));
    Engine::Destroy(other.gameObject());
    Frames(1);
    AdvanceTo(3000);
    EXPECT_EQ(Game::GameLogicGlobal::getInstance()->timer.queue().dataAmount(), 0);
}

TEST_F(ValueKindsTest, RealTimeValuesFollowTheHeroAtEveryRead)
{
    Game::PlayerInfo& hero = AddHero(1, 350, 1000, 50);
    Game::PlayerInfo& other = AddHero(2, 1000, 1000, 50);
    BuffOwner& owner = HeroOwner(0);
    Tmpl& weak = Keep(Make(T::Type_DamageWeakToStrong, 0.1f, 0.05f));
    owner.CreateBuff(weak);
    // Counted under Damage (a multiply cell here): the factor computed afresh at each read.
    struct Case {
        int hp;
        int number;
        float damage;
    };
    for (const Case c : {Case{350, 0, 0.3f}, Case{1000, 0, 0.0f}, Case{1000, 1, 0.05f}}) {
        hero.hp = c.hp;
        weak.number = c.number;
        EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Damage, 0.0f), c.damage) << c.hp << " " << c.number;
    }
    // Equal base attacks: both heroes get the bonus; a stronger hero takes it away.
    owner.CreateBuff(Keep(Make(T::Type_AttackWithMaxAttack, 0, 1.5f)));
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Attack, 1.0f), 1.5f);
    other.attack = 60;
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Attack, 1.0f), 0.0f);
}

} // namespace
