/*
 * Checks two rules of the drop manager with plain type numbers and no content loaded: how
 * DoGameDrop folds a new drop into the run's ledger, and how IsDropConditionMatch judges a list of
 * conditions against the run's counters. Both work on the run singleton, which the tests also
 * change directly.
 */
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropMgr.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

class ExtraDropMgrTest : public TestSupport::EngineTest {};

TEST_F(ExtraDropMgrTest, LootMergesLikeRewards)
{
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    ExtraDropMgr::DoGameDrop(1, 10, 0, 0);
    ExtraDropMgr::DoGameDrop(3, 100, 2, 0);
    ExtraDropMgr::DoGameDrop(1, 5, 0, 0);
    ExtraDropMgr::DoGameDrop(3, 100, 2, 0);
    ExtraDropMgr::DoGameDrop(4, 2, 1, 0);
    ExtraDropMgr::DoGameDrop(4, 3, 1, 0);
    ExtraDropMgr::DoGameDrop(4, 2, 4, 0);
    // Type 1 adds up paramA, 10 + 5 = 15, in the place of its first entry. Type 4 adds up paramB,
    // but only for an equal paramA: 2 gets 1 + 4 = 5 while 3 keeps 1. Type 3 never merges here,
    // even when two drops are identical.
    EXPECT_EQ(run.lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(1, 15, 0, 0),
                                 ExtraDropInstance::Create(3, 100, 2, 0), ExtraDropInstance::Create(3, 100, 2, 0),
                                 ExtraDropInstance::Create(4, 2, 5, 0), ExtraDropInstance::Create(4, 3, 1, 0)}));

    // A ledger emptied and refilled by others (a chapter start, a resume) is indexed afresh.
    run.lootDrops = {ExtraDropInstance::Create(4, 3, 1, 0), ExtraDropInstance::Create(1, 1, 0, 0)};
    // Type 1 has moved from index 0 to index 1. A remembered position from the old ledger would
    // now point at the type 4 entry.
    ExtraDropMgr::DoGameDrop(1, 2, 0, 0);
    EXPECT_EQ(run.lootDrops[1].paramA, 3);
    EXPECT_EQ(run.lootDrops.size(), 2u);
}

TEST_F(ExtraDropMgrTest, ConditionsWithoutAnEvaluationHold)
{
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    const ExtraDropMgr& mgr = *ExtraDropMgr::getInstance();
    ExtraDropTemplate t;
    // The conditions of a list must hold together. {2, 3} fails at missionCount 2 and passes at 3,
    // while type 9 has no evaluation and so never blocks the drop.
    const std::vector<ExtraDropTemplate::ConditionInfo> conds{{2, 3}, {9, 5}};
    run.missionCount = 2;
    EXPECT_FALSE(mgr.IsDropConditionMatch(conds, t));
    run.missionCount = 3;
    EXPECT_TRUE(mgr.IsDropConditionMatch(conds, t));
    // An absent list sets no requirement, so it matches.
    EXPECT_TRUE(mgr.IsDropConditionMatch(std::nullopt, t));
    run.roomCount = 4;
    EXPECT_FALSE(mgr.IsDropConditionMatch(std::vector<ExtraDropTemplate::ConditionInfo>{{7, 3}}, t));
    EXPECT_TRUE(mgr.IsDropConditionMatch(std::vector<ExtraDropTemplate::ConditionInfo>{{6, 4}, {3, 3}}, t));
}

} // namespace
