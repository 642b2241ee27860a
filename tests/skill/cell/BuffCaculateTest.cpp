/*
 * Checks the value formulas that BuffCaculate sets up on a hero's or an enemy's owner. The
 * configuration is loaded first, then an Initialize call gives the owner its cells; buffs push
 * values into the cell their template names, and GetBuffValue reads the result. When loading
 * fails, the same Initialize call leaves the owner without cells.
 */
#include "enemy/attack/EnemyAttack.h"
#include "skill/cell/BuffCaculate.h"
#include "support/BuffTest.h"

namespace {

using TestSupport::BuffTest;
using Skill::BuffCaculate;
using Skill::BuffOwner;

class BuffCaculateTest : public BuffTest {
protected:
    // Type and cell are given separately, so a test can feed a cell from a buff whose type does
    // not own the formula. Keep holds the template that the returned reference points to.
    Tmpl& Into(T type, int cellId, float value)
    {
        Tmpl& t = Keep(Make(type, 0, value));
        t.buffStyle.cellId = cellId;
        return t;
    }
};

TEST_F(BuffCaculateTest, HeroAndEnemyFormulasReadTheirCellsOnceTheirOwnTypeIsLive)
{
    ASSERT_TRUE(BuffCaculate::LoadBuffCaculate());
    ASSERT_EQ(BuffCaculate::cellsArray()->size(), 24u);
    BuffOwner hero;
    BuffOwner enemy;
    BuffCaculate::InitializePlayerBuff(hero);
    BuffCaculate::InitializeEnemyBuff(enemy);
    // Each side has only its own cells.
    EXPECT_EQ(hero.customBuffCells.size(), 24u);
    // Both owners use the indices of one shared list, so a cell of the other side is a null entry
    // here and not a missing one.
    EXPECT_EQ(hero.customBuffCells[16], nullptr);
    EXPECT_EQ(enemy.customBuffCells[0], nullptr);

    // A cell fed by another type leaves the formula at the caller's default.
    hero.CreateBuff(Into(T::Type_Critical, 0, 0.5f));
    EXPECT_FLOAT_EQ(hero.GetBuffValue(T::Type_Attack, 1.0f), 1.0f);
    hero.CreateBuff(Into(T::Type_Attack, 0, 0.1f));
    EXPECT_FLOAT_EQ(hero.GetBuffValue(T::Type_Attack, 1.0f), 1.1f);
    hero.CreateBuff(Into(T::Type_DamageToBoss, 20, 1500.0f));
    // The caller's default takes part in the result: 10000 + 1500 = 11500.
    EXPECT_FLOAT_EQ(hero.GetBuffValue(T::Type_DamageToBoss, 10000.0f), 11500.0f);
    hero.CreateBuff(Into(T::Type_DamageOther, 23, 1.2f));
    EXPECT_FLOAT_EQ(hero.GetBuffValue(T::Type_DamageOther, 1.0f), 1.2f);
    enemy.CreateBuff(Into(T::Type_Damage, 16, 1.3f));
    EXPECT_FLOAT_EQ(enemy.GetBuffValue(T::Type_Damage, 1.0f), 1.3f);

    // Clear drops the formulas; the cells keep what was pushed.
    hero.Clear();
    EXPECT_FLOAT_EQ(hero.GetBuffValue(T::Type_Attack, 1.0f), 1.0f);
    hero.CreateBuff(Into(T::Type_Attack, 0, 2.0f));
    EXPECT_FLOAT_EQ(hero.GetBuffValue(T::Type_Attack, 1.0f), 2.0f);
}

TEST_F(BuffCaculateTest, AMissingOrBrokenConfigurationIsLoggedAndSetsUpNothing)
{
    UseAssets(TestSupport::FixturesPath() / "Config");
    BuffOwner hero;
    EXPECT_FALSE(BuffCaculate::LoadBuffCaculate());
    // Called although loading failed, to show that it then adds no cells and the owner stays as it
    // was made.
    BuffCaculate::InitializePlayerBuff(hero);
    EXPECT_TRUE(hero.customBuffCells.empty());
    EXPECT_TRUE(log.Contains("Skills/BuffCellDefine"));
}

} // namespace
