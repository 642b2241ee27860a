// One roll of a 50-row drop table: a root over four branches (two rolled in order, two
// weighted), leaves with conditions, limits, extra amounts and supplies, one nested level
// below each branch.
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropContainer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Game::ExtraDropContainer;
using Game::ExtraDropTemplate;

// An amount goes into dropParamA, except for type 4, which has a fixed 2 there and its amount in
// dropParamB. The random extra is half the amount in integer division, so 5 gives 2 and 0 gives 0.
std::shared_ptr<ExtraDropTemplate> Row(int id, int probability, int type, int amount)
{
    auto t = std::make_shared<ExtraDropTemplate>();
    t->id = id;
    t->probability = probability;
    t->dropType = type;
    t->dropParamA = type == 4 ? 2 : amount;
    t->dropParamB = type == 4 ? amount : 0;
    t->addRandAmount = amount / 2;
    return t;
}

// Ids come from one running counter, and each branch uses ten in a row: itself, its nested row,
// three nested leaves and five direct leaves. Branch 0 is 2 to 11 and branch 3 is 32 to 41, so
// supplies get 42 to 50. The supply formula below relies on this spacing.
void BuildTable(ExtraDropContainer& c)
{
    auto root = Row(1, 0, 0, 0);
    // subIds has to be emplaced before ids are pushed through it; leaves keep it unset.
    root->subIds.emplace();
    int next = 2;
    for (int branch = 0; branch < 4; ++branch) {
        auto b = Row(next++, branch == 3 ? 60000000 : 0, 0, 0);
        b->subType = branch >= 2 ? ExtraDropTemplate::Tp_Weight : ExtraDropTemplate::Tp_Nor;
        b->subParam = 2;
        b->subIds.emplace();
        root->subIds->push_back(b->id);
        // One nested branch with three leaves, then five leaves.
        auto nested = Row(next++, 50000000, 0, 0);
        nested->subIds.emplace();
        b->subIds->push_back(nested->id);
        for (int i = 0; i < 3; ++i) {
            auto leaf = Row(next++, 30000000 + i * 10000000, 1 + i % 2, 10 + i);
            nested->subIds->push_back(leaf->id);
            c.SetExtraDropTemplate(leaf);
        }
        c.SetExtraDropTemplate(nested);
        for (int i = 0; i < 5; ++i) {
            auto leaf = Row(next++, 20000000 * (i + 1), i % 2 ? 4 : 6, 5 + i);
            if (i == 2) {
                leaf->conditions = std::vector<ExtraDropTemplate::ConditionInfo>{{2, 1}, {7, 9}};
            }
            if (i == 3) {
                leaf->extraLimitKey = "limited";
            }
            b->subIds->push_back(leaf->id);
            c.SetExtraDropTemplate(leaf);
        }
        c.SetExtraDropTemplate(b);
    }
    c.SetExtraDropTemplate(root);
    // Supplies fill the table up to 50 rows.
    const int firstSupply = next;
    while (next <= 50) {
        c.SetExtraDropTemplate(Row(next, 40000000, 8, 3));
        ++next;
    }
    // Id 42 gives 2 + 2 * 10 + 5 + 0 = 27, the first direct leaf of branch 2, whose own id is 22.
    for (int id = firstSupply; id <= 50; ++id) {
        // A plain leaf of one of the branches.
        c.SetExtraDropSupply(2 + (id % 4) * 10 + 5 + id % 3, id);
    }
}

void BM_DropRoll50Rows(benchmark::State& state)
{
    Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
    run.missionCount = 2;
    run.roomCount = 3;
    // The key must match the extraLimitKey given in BuildTable to the fourth direct leaf of each
    // branch.
    run.dropLimits.Set("limited", 1000000000);
    ExtraDropContainer c;
    BuildTable(c);
    Game::GameRandom r;
    // Seeded once outside the loop, so successive rolls continue one sequence instead of repeating
    // the same roll.
    r.SetRandSeed(1);
    int delivered = 0;
    const ExtraDropContainer::DropFunc count = [&delivered](ExtraDropTemplate& leaf) { delivered += leaf.dropParamA; };
    for (auto _ : state) {
        c.DoDrop(1, count, &r);
    }
    benchmark::DoNotOptimize(delivered);
    state.counters["rows"] = static_cast<double>(c.templateCount());
}
BENCHMARK(BM_DropRoll50Rows);

} // namespace
