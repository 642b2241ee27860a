/*
 * Checks the shipped demo drop table: that its rows cover the reward types, that a prefab it names
 * loads, and that equal seeds give equal drops.
 */
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropContainer.h"
#include "support/EngineTest.h"

#include <set>

using namespace Game;

namespace {

class DemoDropTableTest : public TestSupport::EngineTest {};

TEST_F(DemoDropTableTest, DemoTableNamesEveryRewardTypeAndRollsTheSameTwice)
{
    UseAssets(TestSupport::DemoAssetsPath());
    ExtraDropContainer c;
    ASSERT_TRUE(c.SetExtraDropConfig(std::string("Config/ExtraDrop/DemoDrop")));
    std::set<int> types;
    for (int id = 1; id <= 40; ++id) {
        // Rows with children only lead on to other rows, so just the leaves count. Ids without a
        // row are skipped.
        if (const auto t = c.GetExtraDropTemplate(id); t && !t->HasChildren()) {
            types.insert(t->dropType);
        }
    }
    // Comparing whole sets fails on a missing type and on an unexpected one.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 50, 51, 52}));
    ASSERT_NE(Engine::Resources::LoadTemplate(c.GetExtraDropTemplate(2)->prefabPath), nullptr);

    // Row 40 is the supply of the diamonds of row 3.
    c.SetExtraDropSupply(3, 40);
    for (uint32_t seed : {1u, 77u, 4096u}) {
        GameRandom a;
        a.SetRandSeed(seed);
        GameRandom b;
        b.SetRandSeed(seed);
        const auto first = c.DoDrop(1, &a);
        EXPECT_EQ(first, c.DoDrop(1, &b));
        // Equal drops could still hide a different number of draws; equal end states show that
        // both generators moved on alike.
        EXPECT_EQ(a.randSeed(), b.randSeed());
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ((*first)[0].type, 1);
    }
}

} // namespace
