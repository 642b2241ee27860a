/*
 * Exercises the special effect channels of an enemy, which gather the values of its frozen and
 * move speed buffs. Buffs are created on the enemy's owner and read back through its BuffSpEffect.
 * A read also changes state: it clears the dirty mark, and after a freeze it starts the cool-down,
 * so the order of reads matters here.
 */
#include "enemy/attack/EnemyAttack.h"
#include "skill/channel/BuffSpEffect.h"
#include "support/BuffTest.h"

namespace {

using TestSupport::BuffTest;
using Def = Skill::BuffSpEffect::BuffSpecialDef;

class BuffSpEffectTest : public BuffTest {};

TEST_F(BuffSpEffectTest, AFrozenChannelRefusesFreezesDuringItsCoolDown)
{
    // The 3000 is the time for which a new freeze is refused.
    EnemyAttack& enemy = AddEnemy(100.0f, 3000);
    Skill::BuffSpEffect& sp = *enemy.bfSpEffect;
    Skill::BuffOwner& owner = *enemy.buffOwner;
    Tmpl& frozen = Keep(Make(T::Type_Frozen, 0, 1.0f));
    EXPECT_FLOAT_EQ(sp.GetSpParameter(Def::Def_Frozen), 0.0f);

    auto bf = owner.CreateBuff(frozen);
    ASSERT_NE(bf, nullptr);
    EXPECT_FLOAT_EQ(sp.GetSpParameter(Def::Def_Frozen), 1.0f);
    AdvanceTo(1000);
    owner.RemoveBuff(*bf);
    bf->UnInitialize();
    // The read after the freeze ended starts the cool-down.
    EXPECT_FLOAT_EQ(sp.GetSpParameter(Def::Def_Frozen), 0.0f);
    // The cool-down runs from the read at 1000, so 1000 + 3000 = 4000 is the first moment at which
    // a freeze is accepted again.
    AdvanceTo(3999);
    EXPECT_EQ(owner.CreateBuff(frozen), nullptr);
    AdvanceTo(4000);
    EXPECT_NE(owner.CreateBuff(frozen), nullptr);

    // Heroes have no channels: no frozen buff at all.
    AddHero(1, 100, 100);
    EXPECT_EQ(HeroOwner(0).CreateBuff(frozen), nullptr);
}

TEST_F(BuffSpEffectTest, MoveSpeedGetsItsChannelOnTheFirstBuffAndMultipliesWithTheFrozenOne)
{
    EnemyAttack& enemy = AddEnemy(100.0f, 0);
    Skill::BuffSpEffect& sp = *enemy.bfSpEffect;
    Skill::BuffOwner& owner = *enemy.buffOwner;
    EXPECT_FLOAT_EQ(sp.GetSpParameter(Def::Def_MoveSpeed), 1.0f); // no slot yet
    Tmpl& slow = Keep(Make(T::Type_MoveSpeed, 0, 0.5f));
    auto a = owner.CreateBuff(slow);
    // Creating a buff only marks the channel; the value is taken at the next read, which clears
    // the mark.
    EXPECT_TRUE(sp.IsDirty(Def::Def_MoveSpeed));
    EXPECT_FLOAT_EQ(sp.GetSpParameter(Def::Def_MoveSpeed), 0.5f);
    EXPECT_FALSE(sp.IsDirty(Def::Def_MoveSpeed));
    auto b = owner.CreateBuff(slow);
    EXPECT_FLOAT_EQ(sp.GetSpParameters(3), 0.25f); // frozen 0 is skipped
    Tmpl& frozen = Keep(Make(T::Type_Frozen, 0, 2.0f));
    owner.CreateBuff(frozen);
    // The two slows and the frozen value multiply: 0.5 * 0.5 * 2 = 0.5.
    EXPECT_FLOAT_EQ(sp.GetSpParameters(3), 0.5f);
    for (const auto& bf : {a, b}) {
        owner.RemoveBuff(*bf);
        bf->UnInitialize();
    }
    // With both slows undone the channel is back at the neutral 1, although the frozen buff is
    // still live: a read of one channel leaves the other out.
    EXPECT_FLOAT_EQ(sp.GetSpParameter(Def::Def_MoveSpeed), 1.0f);
}

} // namespace
