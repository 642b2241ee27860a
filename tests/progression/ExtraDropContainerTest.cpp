#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropContainer.h"
#include "progression/ExtraDropMgr.h"
#include "support/EngineTest.h"

#include <fstream>
#include <string>
#include <vector>

using namespace Game;
using Drop = ExtraDropInstance;

namespace {

class ExtraDropContainerTest : public TestSupport::EngineTest {
protected:
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();

    static ExtraDropContainer::TemplatePtr Leaf(int id, int probability, int type, int a, int b = 0)
    {
        auto t = std::make_shared<ExtraDropTemplate>();
        t->id = id;
        t->probability = probability;
        t->dropType = type;
        t->dropParamA = a;
        t->dropParamB = b;
        return t;
    }
    static ExtraDropContainer::TemplatePtr Branch(int id, int subType, int subParam, std::vector<int> subIds)
    {
        auto t = std::make_shared<ExtraDropTemplate>();
        t->id = id;
        t->subType = subType;
        t->subParam = subParam;
        t->subIds = std::move(subIds);
        return t;
    }
    static std::vector<int> Ids(const std::vector<ExtraDropContainer::TemplatePtr>& list)
    {
        std::vector<int> ids;
        for (const auto& t : list) {
            ids.push_back(t->id);
        }
        return ids;
    }
};

TEST_F(ExtraDropContainerTest, LoadsTableOnceLaterRowsWinAndBrokenTablesLeaveItEmpty)
{
    ExtraDropContainer c;
    ASSERT_TRUE(c.SetExtraDropConfig(std::string("runstate/Gather")));
    EXPECT_EQ(c.templateCount(), 8u);
    EXPECT_EQ(c.GetExtraDropTemplate(8)->dropParamA, 9);
    ASSERT_TRUE(c.GetExtraDropTemplate(2)->conditions.has_value());
    EXPECT_EQ((*c.GetExtraDropTemplate(2)->conditions)[0].param, 4);
    EXPECT_FALSE(c.GetExtraDropTemplate(5)->subIds.has_value());
    EXPECT_EQ(c.GetExtraDropTemplate(99), nullptr);

    // The same path again keeps what is held without reading anything.
    c.SetExtraDropTemplate(Leaf(200, 0, 1, 1));
    EXPECT_TRUE(c.SetExtraDropConfig(std::string("runstate/Gather")));
    EXPECT_NE(c.GetExtraDropTemplate(200), nullptr);

    for (const char* broken : {"runstate/NoConfigs", "runstate/Missing"}) {
        log.Clear();
        EXPECT_FALSE(c.SetExtraDropConfig(std::string(broken)));
        EXPECT_EQ(c.templateCount(), 0u);
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, std::string("Extra drop config ") + broken + " not exist"));
        // Also after a failed load the same path is not read again.
        log.Clear();
        EXPECT_TRUE(c.SetExtraDropConfig(std::string(broken)));
        EXPECT_EQ(log.lines().size(), 0u);
    }
}

TEST_F(ExtraDropContainerTest, GathersConstantDropsAlongNormalBranchesOnly)
{
    ExtraDropContainer c;
    ASSERT_TRUE(c.SetExtraDropConfig(std::string("runstate/Gather")));
    std::optional<std::vector<ExtraDropContainer::TemplatePtr>> list;

    c.GatherDropConst(1, list, nullptr);
    ASSERT_TRUE(list.has_value());
    // The weighted branch 4 is listed itself, its children are not followed; 3 is not constant.
    EXPECT_EQ(Ids(*list), (std::vector<int>{1, 2, 5, 6, 4}));
    EXPECT_TRUE(log.Contains("extra drop template id 98 not exist"));

    // Room 3 fails 2's minimum of 4, but 2's children are still walked.
    const ExtraDropContainer::GatherDropConstParam room3(3);
    c.GatherDropConst(1, list, &room3);
    EXPECT_EQ(Ids(*list), (std::vector<int>{1, 5, 6, 4}));

    c.GatherDropConst(77, list, nullptr);
    EXPECT_FALSE(list.has_value());
    EXPECT_TRUE(log.Contains("extra drop template id 77 not exist"));
}

TEST_F(ExtraDropContainerTest, MergesLikeRewardsInPlace)
{
    std::vector<Drop> list{Drop::Create(1, 10, 0, 0), Drop::Create(4, 2, 5, 0), Drop::Create(1, 7, 0, 0),
        Drop::Create(3, 100, 2, 0), Drop::Create(4, 2, 1, 0), Drop::Create(4, 3, 4, 0)};
    ExtraDropContainer::DoMergeDropList(list);
    EXPECT_EQ(list, (std::vector<Drop>{Drop::Create(1, 17, 0, 0), Drop::Create(4, 2, 6, 0), Drop::Create(3, 100, 2, 0),
                        Drop::Create(4, 3, 4, 0)}));

    const struct {
        int type;
        const char* key;
    } keys[] = {{1, "1"}, {2, "2"}, {3, nullptr}, {4, "4_3"}, {5, nullptr}, {6, "6"}, {7, nullptr}, {8, "8"}, {9, "9"},
        {10, "10"}, {11, "11_3"}, {50, nullptr}, {51, nullptr}, {52, nullptr}};
    for (const auto& k : keys) {
        const auto key = ExtraDropContainer::GetMergeDropKey(Drop::Create(k.type, 3, 8, 0));
        EXPECT_EQ(key.has_value(), k.key != nullptr) << k.type;
        if (k.key) {
            EXPECT_EQ(*key, k.key);
        }
    }

    // Plain 32-bit sums wrap.
    Drop big = Drop::Create(1, 2147483647, 0, 0);
    ExtraDropContainer::DoMergeDrop(Drop::Create(1, 1, 0, 0), big);
    EXPECT_EQ(big.paramA, -2147483647 - 1);
}

TEST_F(ExtraDropContainerTest, SupplyNeedsATemplateOfThisContainer)
{
    ExtraDropContainer c;
    c.SetExtraDropTemplate(Leaf(1, 99999999, 1, 5));
    c.SetExtraDropTemplate(Leaf(2, 1, 2, 6));
    c.SetExtraDropSupply(1, 3); // not in the container: nothing registered
    // This state steps to 99999999: the roll draws 99999999 and fails.
    GameRandom r;
    r.SetRandSeed(2409532195u);
    GameRandom again = r;
    EXPECT_TRUE(c.DoDrop(1, &r)->empty());
    // With a supply, the failed roll's second chance draws from Range(1, 1): it always falls.
    c.SetExtraDropSupply(1, 2);
    EXPECT_EQ(*c.DoDrop(1, &again), (std::vector<Drop>{Drop::Create(2, 6, 0, 0)}));
}

TEST_F(ExtraDropContainerTest, ReplaysAFixedSeedThroughEveryKindOfRoll)
{
    ExtraDropContainer c;
    ASSERT_TRUE(c.SetExtraDropConfig(std::string("runstate/ReplayDrops")));
    c.SetExtraDropSupply(40, 41);
    c.SetExtraDropSupply(40, 42);
    run.missionCount = 2;
    run.roomCount = 2;
    run.dropLimits.Set("iron", 1);
    run.dropLimits.Set("Drops/Chest", 0);
    run.dropLimits.Set("aether", 0);

    GameRandom r;
    r.SetRandSeed(1);
    const auto drops = c.DoDrop(1, &r);
    ASSERT_TRUE(drops.has_value());
    // Coin 10 always drops (one draw) with 31 extra; 20 fails its stage condition; iron 30 uses
    // up the "iron" limit so 31 is limited; hero souls 40 fail their roll and supply 42 falls
    // despite its own condition and exhausted limit; in the weighted pick 54 displaces 51 to
    // the second slot, the limited 55 below it is skipped and chest keys 56 drop with 2 extra.
    EXPECT_EQ(*drops, (std::vector<Drop>{Drop::Create(1, 131, 0, 0), Drop::Create(8, 40, 0, 0), Drop::Create(6, 21, 0, 0),
                          Drop::Create(11, 3, 3, 0), Drop::Create(1, 7, 0, 0)}));
    // Twelve draws, in the fixed order.
    EXPECT_EQ(r.randSeed(), 3905106071u);
    EXPECT_EQ(*run.dropLimits.Find("iron"), 0);
    EXPECT_EQ(*run.dropLimits.Find("aether"), -1);
    EXPECT_EQ(*run.dropLimits.Find("Drops/Chest"), 0);
    EXPECT_TRUE(log.Contains("extra drop template id 99 not exist"));
    // Amounts are back to their table values.
    EXPECT_EQ(c.GetExtraDropTemplate(10)->dropParamA, 100);
    EXPECT_EQ(c.GetExtraDropTemplate(56)->dropParamB, 1);
}

TEST_F(ExtraDropContainerTest, DrawCountsOfProbabilitiesAndWeightedSlots)
{
    ExtraDropContainer c;
    c.SetExtraDropTemplate(Leaf(1, 0, 1, 5));
    c.SetExtraDropTemplate(Leaf(2, 100000000, 1, 5));
    c.SetExtraDropTemplate(Leaf(3, 30, 1, 3));
    c.SetExtraDropTemplate(Leaf(4, 70, 2, 7));
    c.SetExtraDropTemplate(Branch(10, 1, 0, {3, 4}));
    c.SetExtraDropTemplate(Branch(11, 1, 2, {3, 4}));

    const auto stepsOf = [](uint32_t seed, uint32_t after) {
        int steps = 0;
        for (uint32_t s = seed; s != after && steps < 10; ++steps) {
            s = GameRandom::NextSeed(s);
        }
        return steps;
    };
    GameRandom r;
    r.SetRandSeed(7);
    EXPECT_EQ(c.DoDrop(1, &r)->size(), 1u);
    EXPECT_EQ(r.randSeed(), 7u);
    EXPECT_EQ(c.DoDrop(2, &r)->size(), 1u);
    EXPECT_EQ(stepsOf(7, r.randSeed()), 1);

    // One slot: 3 always takes it (one draw), 4 replaces it when its draw of 1..100 is at most 70.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        r.SetRandSeed(seed);
        GameRandom probe = r;
        probe.Range(1, 30);
        const bool fourWins = probe.Range(1, 100) <= 70;
        const auto one = c.DoDrop(10, &r);
        ASSERT_EQ(one->size(), 1u);
        EXPECT_EQ((*one)[0].type, fourWins ? 2 : 1) << seed;
        EXPECT_EQ(r.randSeed(), probe.randSeed());
    }
    // Two slots: both are held whatever the draws, after three draws.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        r.SetRandSeed(seed);
        EXPECT_EQ(c.DoDrop(11, &r)->size(), 2u);
        EXPECT_EQ(stepsOf(seed, r.randSeed()), 3);
    }
}

TEST_F(ExtraDropContainerTest, CallbackSeesRaisedAmountAndEmptyContainerOnlyLogs)
{
    ExtraDropContainer c;
    auto leaf = Leaf(1, 0, 4, 2, 5);
    leaf->addRandAmount = 1000;
    c.SetExtraDropTemplate(leaf);
    GameRandom r;
    r.SetRandSeed(1);
    int seen = 0;
    c.DoDrop(1, [&seen](ExtraDropTemplate& t) { seen = t.dropParamB; }, &r);
    GameRandom probe;
    probe.SetRandSeed(1);
    EXPECT_EQ(seen, 5 + probe.Range(0, 1000));
    EXPECT_EQ(leaf->dropParamB, 5);

    ExtraDropContainer empty;
    EXPECT_FALSE(empty.DoDrop(3, &r).has_value());
    EXPECT_TRUE(log.Contains("extra drop template id 3 not exist"));
}

TEST_F(ExtraDropContainerTest, WithoutAGeneratorTheRunGeneratorDraws)
{
    ExtraDropContainer c;
    c.SetExtraDropTemplate(Leaf(1, 100000000, 1, 5));
    run.rand->SetRandSeed(1);
    c.DoDrop(1, nullptr);
    EXPECT_EQ(run.rand->randSeed(), GameRandom::NextSeed(1));
}

TEST_F(ExtraDropContainerTest, RowsNamingEachOtherInACircleStop)
{
    ExtraDropContainer c;
    c.SetExtraDropTemplate(Branch(1, 0, 0, {2}));
    c.SetExtraDropTemplate(Branch(2, 0, 0, {1}));
    GameRandom r;
    EXPECT_TRUE(c.DoDrop(1, &r)->empty());
    std::optional<std::vector<ExtraDropContainer::TemplatePtr>> list;
    c.GatherDropConst(1, list, nullptr);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "extra drop template id 1 leads back to a row above it"));
}

TEST_F(ExtraDropContainerTest, ARowAlreadyOnThePathIsRefusedHoweverWideTheCircle)
{
    // Two children that both lead back: depth alone would allow about 2^65 visits.
    ExtraDropContainer c;
    c.SetExtraDropTemplate(Branch(1, 0, 0, {2, 3}));
    c.SetExtraDropTemplate(Branch(2, 0, 0, {1, 1, 4, 2}));
    c.SetExtraDropTemplate(Leaf(3, 0, 1, 30));
    c.SetExtraDropTemplate(Leaf(4, 0, 1, 40));
    c.SetExtraDropTemplate(Branch(9, 0, 0, {9, 9}));
    GameRandom r;
    EXPECT_EQ(*c.DoDrop(1, &r), (std::vector<Drop>{Drop::Create(1, 40, 0, 0), Drop::Create(1, 30, 0, 0)}));
    EXPECT_EQ(log.Count("leads back to a row above it"), 1); // once per walk
    EXPECT_TRUE(c.DoDrop(9, &r)->empty());
    EXPECT_EQ(log.Count("leads back to a row above it"), 2);
    std::optional<std::vector<ExtraDropContainer::TemplatePtr>> list;
    c.GatherDropConst(9, list, nullptr);
    EXPECT_EQ(log.Count("leads back to a row above it"), 3);

    // A failed roll's supply that leads back to the row that failed: refused, its other rows
    // still drop. This state steps to 99999999, so row 5's roll fails.
    c.SetExtraDropTemplate(Branch(5, 0, 0, {}));
    c.GetExtraDropTemplate(5)->probability = 99999999;
    c.SetExtraDropTemplate(Branch(6, 0, 0, {5, 7}));
    c.GetExtraDropTemplate(6)->probability = 1;
    c.SetExtraDropTemplate(Leaf(7, 0, 1, 70));
    c.SetExtraDropSupply(5, 6);
    r.SetRandSeed(2409532195u);
    EXPECT_EQ(*c.DoDrop(5, &r), (std::vector<Drop>{Drop::Create(1, 70, 0, 0)}));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "extra drop template id 5 leads back to a row above it"));
}

} // namespace
