/*
 * Checks the equipment catalogue: how pieces share sub-tables, how quality and level pick an
 * attribute value, what upgrades cost and dismantling returns, and which pieces match for a fuse.
 * Whether enhancement is open is account state, so tests that need levels above 1 call
 * OpenEnhancement first. Template pointers taken before that call stay in use after it, because
 * limits and values are worked out when asked for. The tests also separate an unknown piece, which
 * is logged, from a piece with a missing sub-table, which ends the game.
 */
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "progression/EquipData.h"
#include "progression/MgrEquip.h"
#include "support/ContentTest.h"

using Game::MgrEquip;

namespace {

class MgrEquipTest : public TestSupport::ContentTest {
protected:
    MgrEquipTest() : ContentTest("account") {}

    static void OpenEnhancement() { Game::MgrRoot::getInstance()->CostFuncOpend(50); }
    // Returns the first base attribute of piece 1 from the catalogue itself, not a copy. The
    // fixture must hold piece 1 with at least one base attribute, as nothing is checked on the
    // way.
    static const MgrEquip::EquipAttributeTemplate& Attack()
    {
        return *(*MgrEquip::getInstance()->GetEquipTemplate(1)->baseAttrs)[0];
    }
};

TEST_F(MgrEquipTest, CatalogueNumbersQualitiesByPositionAndSharesSubTables)
{
    MgrEquip* equip = MgrEquip::getInstance();
    EXPECT_EQ(equip->GetQualityAmount(), 3);
    // Ids follow the position in the table and start at 1, so with three qualities the last valid
    // id is 3.
    EXPECT_EQ(equip->GetEquipQualityTemplate(3)->id, 3);
    EXPECT_EQ(equip->GetEquipQualityTemplate(2)->color, (Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(equip->GetEquipTypeTemplate(5)->name, "T5");
    const MgrEquip::EquipTemplate* one = equip->GetEquipTemplate(1);
    const MgrEquip::EquipTemplate* two = equip->GetEquipTemplate(2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->id, 1);
    // These are pointer comparisons: both pieces refer to the same attribute object, so a change
    // made through one would show in the other.
    EXPECT_EQ((*one->baseAttrs)[0], (*two->baseAttrs)[0]);
    EXPECT_EQ(one->upgradeTmpl, two->upgradeTmpl);
    // A piece may have no extra attributes, so callers must test the optional before they read it.
    EXPECT_FALSE(two->extraAttrs.has_value());
    // Asking for an unknown piece gives null and a log line but does not request a quit.
    EXPECT_EQ(equip->GetEquipTemplate(77), nullptr);
    EXPECT_TRUE(log.Contains("Config/Equips/77 not exist"));
    EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(MgrEquipTest, ClosedEnhancementHoldsEveryPieceAtLevelOne)
{
    MgrEquip* equip = MgrEquip::getInstance();
    EXPECT_FALSE(MgrEquip::IsEquipEnhanceOpen());
    const MgrEquip::EquipTemplate* one = equip->GetEquipTemplate(1);
    EXPECT_EQ(one->GetQualityMaxLevel(2), 1);
    EXPECT_EQ(Attack().GetAttrValue(1, 5)->value, 10);
    // Closed enhancement caps the level at 1 rather than fixing it there: level 5 reads as level 1
    // and gives 10, while level 0 stays 0 and gives 5.
    EXPECT_EQ(Attack().GetAttrValue(1, 0)->value, 5);
    EXPECT_EQ(one->fuseTmpl->GetFuseQualityTemplate(1), nullptr);

    OpenEnhancement();
    EXPECT_TRUE(MgrEquip::IsEquipEnhanceOpen());
    // The pointer fetched before the opening now answers 6 instead of 1, so the limit is not
    // stored at load.
    EXPECT_EQ(one->GetQualityMaxLevel(2), 6);
    EXPECT_EQ(Attack().GetAttrValue(1, 5)->value, 30); // highest level present below 5
    EXPECT_EQ(Attack().GetAttrValue(1, 2)->value, 10);
    ASSERT_NE(one->fuseTmpl->GetFuseQualityTemplate(2), nullptr);
    EXPECT_EQ(one->fuseTmpl->GetFuseQualityTemplate(2)->gameLevel, -1);
    // Quality 3 is the highest of the three qualities and has no fuse entry.
    EXPECT_EQ(one->fuseTmpl->GetFuseQualityTemplate(3), nullptr);
}

TEST_F(MgrEquipTest, AttributeLevelsAndValuesByQuality)
{
    OpenEnhancement();
    const MgrEquip::EquipAttributeTemplate& attack = Attack();
    // The result is the smaller of the quality's level limit and the highest level with a value:
    // min(5, 3) is 3.
    EXPECT_EQ(attack.GetQualityLevel(1), 3);  // limit 5, top level 3
    EXPECT_EQ(attack.GetQualityLevel(2), 6);  // limit 6 of 10
    EXPECT_EQ(attack.GetQualityLevel(3), 6);  // answered by quality 2 with its limit
    EXPECT_EQ(attack.GetQualityLevel(2147483647), 6); // a stored quality far past the table's highest
    EXPECT_EQ(attack.GetAttrValueMinQuality(), 1);
    EXPECT_EQ(attack.GetAttrValue(2, 10)->value, 31); // the later value of a cell wins
    EXPECT_EQ(attack.GetAttrValue(3, 4)->value, 24);
    // The search falls back only to lower qualities and levels. Quality 0 lies below the lowest
    // quality, 1, and level -1 has nothing beneath it, so both give null.
    EXPECT_EQ(attack.GetAttrValue(0, 1), nullptr);
    EXPECT_EQ(attack.GetAttrValue(2, -1), nullptr);
    const MgrEquip::EquipAttributeTemplate& pct = *(*MgrEquip::getInstance()->GetEquipTemplate(1)->extraAttrs)[0];
    // This attribute starts at quality 2, so quality 1 has no value and its level is 0.
    EXPECT_EQ(pct.GetAttrValueMinQuality(), 2);
    EXPECT_EQ(pct.GetAttrValue(1, 1), nullptr);
    EXPECT_EQ(pct.GetQualityLevel(1), 0);
}

TEST_F(MgrEquipTest, UpgradeCostsAndDismantleRefunds)
{
    MgrEquip* equip = MgrEquip::getInstance();
    const MgrEquip::EquipUpgradeTemplate& upgrade = *equip->GetEquipTemplate(1)->upgradeTmpl;
    // Running totals of steps costing 100, 200 and 300 coins. GetCostCoin(3) is the last step, 600
    // - 300, and there is no step from level 4.
    EXPECT_EQ(upgrade.costTotalCoins, (std::vector<int32_t>{0, 100, 300, 600}));
    EXPECT_EQ(upgrade.GetCostCoin(0), 0);
    EXPECT_EQ(upgrade.GetCostCoin(3), 300);
    EXPECT_EQ(upgrade.GetCostCoin(4), 0);
    // The refund is what was spent to reach the level: level 3 returns 100 + 200. Level 5 is past
    // the table and returns nothing.
    const int32_t refunds[][2] = {{1, 0}, {3, 300}, {4, 600}, {5, 0}};
    for (const auto& [level, coin] : refunds) {
        EXPECT_EQ(equip->GetEquipDismantleLevelReward(1, level), coin) << "level " << level;
    }
    ASSERT_NE(equip->GetEquipDismantleBaseReward(1, 1), nullptr);
    EXPECT_EQ(equip->GetEquipDismantleBaseReward(1, 1)->iron, 1);
    EXPECT_EQ(equip->GetEquipDismantleBaseReward(1, 2), nullptr);
}

TEST_F(MgrEquipTest, FuseMatchKinds)
{
    using Fuse = MgrEquip::EquipFuseTemplate::FuseQualityTemplate;
    const Game::EquipData a{1, 1, 2, 1};
    // Differs from a in its first and last numbers and still matches, so neither takes part in the
    // match.
    const Game::EquipData sameTmpl{2, 1, 2, 4};
    const Game::EquipData otherTmpl{3, 2, 2, 1};
    const Game::EquipData otherQuality{4, 1, 3, 1};
    EXPECT_TRUE(Fuse::IsEquipMatch(a, sameTmpl, Fuse::Tp_TmplQuality));
    EXPECT_FALSE(Fuse::IsEquipMatch(a, otherTmpl, Fuse::Tp_TmplQuality));
    EXPECT_TRUE(Fuse::IsEquipMatch(a, otherTmpl, Fuse::Tp_Quality));
    EXPECT_FALSE(Fuse::IsEquipMatch(a, otherQuality, Fuse::Tp_Quality));
    // An unknown match kind matches nothing, even for a pair that passes the strictest kind above.
    EXPECT_FALSE(Fuse::IsEquipMatch(a, sameTmpl, 3));
}

TEST_F(MgrEquipTest, SubTableNamingNoFileIsABrokenTable)
{
    // Attribute 404 has no file. The table is written before the piece is first asked for.
    WriteTable("Config/Equips/9", R"({"type": 1, "baseAttrIds": [404], "upgradeTmplId": 1, "fuseTmplId": 1, "dismantleTmplId": 1})");
    EXPECT_EQ(MgrEquip::getInstance()->GetEquipTemplate(9), nullptr);
    EXPECT_TRUE(Engine::Application::quitRequested());
}

} // namespace

namespace {

TEST_F(MgrEquipTest, AnAttributeShowsItsValueWhetherOrNotItsTextHasAPlace)
{
    const MgrEquip::EquipTemplate* one = MgrEquip::getInstance()->GetEquipTemplate(1);
    const MgrEquip::EquipAttributeTemplate& attack = Attack();
    const MgrEquip::EquipAttributeTemplate& pct = *(*one->extraAttrs)[0];
    MgrEquip::EquipAttributeTemplate::AttrValue v;
    v.value = 1250;
    // The fixture's descriptions are keys without a translation, and so without a place.
    EXPECT_EQ(attack.GetAttrDesc(v), "A1 1250");
    EXPECT_EQ(pct.GetAttrDesc(v), "A2 12.5");
    // A copy, so the new text does not reach the catalogue's shared attribute.
    MgrEquip::EquipAttributeTemplate placed = attack;
    placed.desc = "Attack +{0}";
    EXPECT_EQ(placed.GetAttrDesc(v), "Attack +1250");
}

} // namespace
