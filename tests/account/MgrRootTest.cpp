#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "support/CommitQueue.h"
#include "support/ContentTest.h"

using Game::MgrRoot;

namespace {

class MgrRootTest : public TestSupport::ContentTest {
protected:
    MgrRootTest() : ContentTest("account") {}

    int32_t Now() const { return static_cast<int32_t>(clock->UnixSeconds()); }
};

TEST_F(MgrRootTest, EveryCurrencyChecksAndPaysAndIsSavedNextFrame)
{
    MgrRoot* root = MgrRoot::getInstance();
    Game::DataRoot& data = *root->dataRoot;
    EXPECT_EQ(data.level, 1); // a fresh record starts at level 1
    struct Currency {
        int32_t Game::DataRoot::*field;
        bool (MgrRoot::*isEnough)(int32_t) const;
        void (MgrRoot::*cost)(int32_t);
        const char* key;
    };
    const Currency currencies[] = {
        {&Game::DataRoot::coin, &MgrRoot::IsCoinEnough, &MgrRoot::CostCoin, "coin"},
        {&Game::DataRoot::diamond, &MgrRoot::IsDiamondEnough, &MgrRoot::CostDiamond, "diamond"},
        {&Game::DataRoot::aether, &MgrRoot::IsAetherEnough, &MgrRoot::CostAether, "aether"},
        {&Game::DataRoot::iron, &MgrRoot::IsIronEnough, &MgrRoot::CostIron, "iron"},
    };
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.key);
        data.*c.field = 50;
        EXPECT_TRUE((root->*c.isEnough)(50));
        EXPECT_FALSE((root->*c.isEnough)(51));
        (root->*c.cost)(30);
        EXPECT_EQ(data.*c.field, 20);
        // Costs never check: a spender that skipped the check drives the balance negative.
        (root->*c.cost)(25);
        EXPECT_EQ(data.*c.field, -5);
    }
    Frames(1);
    const Engine::Json saved = ReadSave("data/root")["saveObj"];
    for (const Currency& c : currencies) {
        EXPECT_EQ(saved[c.key], -5) << c.key;
    }
}

TEST_F(MgrRootTest, StoredValuesAtTheEndsOfTheRangeSaturate)
{
    MgrRoot* root = MgrRoot::getInstance();
    Game::DataRoot& data = *root->dataRoot;
    data.coin = INT32_MIN + 1;
    root->CostCoin(5);
    EXPECT_EQ(data.coin, INT32_MIN);
    data.iron = INT32_MAX;
    root->CostIron(-1); // a negative cost is a refund
    EXPECT_EQ(data.iron, INT32_MAX);
    root->ChangeDelayShowCoin(INT32_MAX, 0);
    root->ChangeDelayShowCoin(INT32_MAX, 0);
    EXPECT_EQ(root->delayShowCoin, INT32_MAX);

    // Experience past the range stays at its top and the level rises through the rows.
    data.exp = INT32_MAX - 10;
    EXPECT_TRUE(root->AddExp(INT32_MAX));
    EXPECT_EQ(data.level, 4);
    EXPECT_GT(data.exp, 0);
    // A level reward added to a full balance.
    data.diamond = INT32_MAX - 5;
    root->DoGameLevelReward(true);
    EXPECT_EQ(data.diamond, INT32_MAX);
}

TEST_F(MgrRootTest, ActionPointsRegenerateInWholePeriodsUpToTheMaximum)
{
    MgrRoot* root = MgrRoot::getInstance();
    Game::DataRoot& data = *root->dataRoot;
    const int32_t t0 = Now();
    struct Case {
        int32_t points;
        int32_t elapsed;
        int32_t need;
        bool enough;
        int32_t pointsAfter;
        int32_t timeAfter; // relative to t0, or to now when `fromNow`
        bool fromNow;
    };
    // Period 3600 s, 1 point each, maximum 20.
    const Case cases[] = {
        {5, 3599, 0, true, 5, 0, false},          // not a whole period yet
        {5, 9000, 7, true, 7 - 7, 7200, false},   // 2.5 periods: 2 points, time moves 7200 s
        {5, 9000, 8, false, 7 - 8, 7200, false},  // not enough, paid anyway
        {19, 7200, 1, true, 19, 0, true},         // reaches the maximum: a fresh period from now
        {25, 7200, 5, true, 20, 0, true},         // above the maximum: nothing added, clock restarts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "points " << c.points << " elapsed " << c.elapsed << " need " << c.need);
        clock->Set(t0);
        data.acPoint = c.points;
        data.acPointTime = t0;
        clock->Set(t0 + c.elapsed);
        EXPECT_EQ(root->IsAcPointEnough(c.need), c.enough);
        root->CostAcPoint(c.need);
        EXPECT_EQ(data.acPoint, c.pointsAfter);
        EXPECT_EQ(data.acPointTime, (c.fromNow ? Now() : t0) + c.timeAfter);
    }
}

TEST_F(MgrRootTest, ClockSetBackNeverLowersPointsAndRebasesTheRegeneration)
{
    MgrRoot* root = MgrRoot::getInstance();
    Game::DataRoot& data = *root->dataRoot;
    const int32_t t0 = Now();
    data.acPoint = 10;
    data.acPointTime = t0;
    clock->Set(t0 - 3 * 3600 - 100);
    EXPECT_TRUE(root->IsAcPointEnough(10));
    EXPECT_FALSE(root->IsAcPointEnough(11));
    root->CostAcPoint(0);
    EXPECT_EQ(data.acPoint, 10);
    EXPECT_EQ(data.acPointTime, Now());
    // Regeneration counts again from the earlier clock.
    clock->Advance(3600);
    root->CostAcPoint(0);
    EXPECT_EQ(data.acPoint, 11);
}

TEST_F(MgrRootTest, ZeroRegenerationPeriodIsABrokenTable)
{
    WriteTable("Config/Root", R"({"acPointAdd": 1, "acPointAddTime": 0, "acPointMax": 20})");
    MgrRoot* root = MgrRoot::getInstance();
    EXPECT_TRUE(log.Contains("acPointAddTime"));
    EXPECT_TRUE(Engine::Application::quitRequested());
    root->dataRoot->acPoint = 3;
    clock->Advance(100000);
    root->CostAcPoint(1); // no division by zero on the way out
    EXPECT_EQ(root->dataRoot->acPoint, 2);
}

TEST_F(MgrRootTest, RewardedVideoRefillsRestartEachRefreshDay)
{
    MgrRoot* root = MgrRoot::getInstance();
    // 2026-01-01 00:00 UTC, offset 0: the refresh falls at 05:00.
    EXPECT_EQ(root->GetAcPointAdvCount(), 3);
    root->CostAdvCount();
    EXPECT_EQ(root->GetAcPointAdvCount(), 2);
    root->CostAdvCount();
    clock->Advance(4 * 3600); // 04:00, same refresh day
    EXPECT_EQ(root->GetAcPointAdvCount(), 1);
    clock->Advance(3600); // 05:00: a new day
    EXPECT_EQ(root->GetAcPointAdvCount(), 3);
    root->CostAdvCount();
    EXPECT_EQ(root->GetAcPointAdvCount(), 2);
}

TEST_F(MgrRootTest, LevelUpsCarryTheRestAndLevelRewardsAreTakenInOrder)
{
    MgrRoot* root = MgrRoot::getInstance();
    Game::DataRoot& data = *root->dataRoot;
    EXPECT_EQ(root->GetGameLevelTemplate(2)->nextDescLevel, 2);
    EXPECT_EQ(root->GetGameLevelTemplate(1)->nextDescLevel, 2);
    EXPECT_EQ(root->GetGameLevelTemplate(3)->nextDescLevel, 0);
    EXPECT_EQ(root->GetGameLevelTemplate(4), nullptr);

    TestSupport::HoldCommits();
    root->DoGameLevelReward(false); // level 1: nothing to take
    EXPECT_EQ(data.levelRewarded, 0);
    EXPECT_TRUE(TestSupport::QueuedCommitActions().empty());
    EXPECT_FALSE(root->AddExp(99));
    EXPECT_TRUE(root->AddExp(1 + 200 + 50)); // levels 2 and 3 at once
    EXPECT_EQ(data.level, 3);
    EXPECT_EQ(data.exp, 50);
    EXPECT_EQ(root->GetGameLevelUpgradeExp(3), 300);

    root->DoGameLevelReward(true); // row 1 can be doubled
    EXPECT_EQ(data.diamond, 20);
    root->DoGameLevelReward(true); // row 2 grants nothing but counts
    EXPECT_EQ(data.levelRewarded, 2);
    EXPECT_EQ(data.diamond, 20);
    root->DoGameLevelReward(false); // level 3 has earned two rewards only
    EXPECT_EQ(data.levelRewarded, 2);
    const Engine::Json taken = Engine::Json::parse(R"({"funcName":"DoGameLevelReward","funcParams":[]})");
    EXPECT_EQ(TestSupport::QueuedCommitActions(), (std::vector<Engine::Json>{taken, taken}));

    EXPECT_TRUE(root->AddExp(1000)); // past the last row experience keeps growing
    EXPECT_EQ(data.level, 4);
    EXPECT_EQ(data.exp, 750);
    EXPECT_EQ(root->GetGameLevelUpgradeExp(4), 0);
    root->DoGameLevelReward(true); // no video for row 3: not doubled
    EXPECT_EQ(data.diamond, 50);
    Frames(1);
    EXPECT_EQ(ReadSave("data/root")["saveObj"]["levelRewarded"], 3);
}

TEST_F(MgrRootTest, FunctionOpenBitsUseThirtyOneBitsAWord)
{
    MgrRoot* root = MgrRoot::getInstance();
    EXPECT_FALSE(root->IsFuncOpend(0));
    root->CostFuncOpend(32);
    EXPECT_EQ(*root->dataRoot->funcOpend, (std::vector<int32_t>{0, 1}));
    root->CostFuncOpend(31);
    root->CostFuncOpend(1);
    EXPECT_EQ(*root->dataRoot->funcOpend, (std::vector<int32_t>{1 | (1 << 30), 1}));
    EXPECT_TRUE(root->IsFuncOpend(32));
    EXPECT_TRUE(root->IsFuncOpend(31));
    EXPECT_FALSE(root->IsFuncOpend(2));
    EXPECT_FALSE(root->IsFuncOpend(63)); // past the array
    // Id 0 is bit 31 of word 0: never set by a valid id, but opened like any other.
    root->CostFuncOpend(0);
    EXPECT_TRUE(root->IsFuncOpend(0));
    EXPECT_EQ((*root->dataRoot->funcOpend)[0], static_cast<int32_t>(0xC0000001u));
    Frames(1);
    EXPECT_EQ(ReadSave("data/root")["saveObj"]["funcOpend"], Engine::Json::parse("[-1073741823, 1]"));
}

TEST_F(MgrRootTest, HeldBackAmountsLapseTogetherAtTheLatestDeadline)
{
    MgrRoot* root = MgrRoot::getInstance();
    root->dataRoot->coin = 500;
    root->dataRoot->diamond = 40;
    root->ChangeDelayShowCoin(100, 0);
    root->ChangeDelayShowDiamond(10, 0);
    EXPECT_EQ(root->GetShowCoin(), 400);
    clock->Advance(100000);
    EXPECT_EQ(root->GetShowCoin(), 400); // holds without a time never lapse by themselves
    root->ChangeDelayShowCoin(-40, 0); // a flying icon landed
    EXPECT_EQ(root->GetShowCoin(), 440);
    root->ChangeDelayShowIron(5, 10);
    root->ChangeDelayShowAether(5, 3);
    EXPECT_EQ(root->delayShowTime, Now() + 10);
    clock->Advance(9);
    EXPECT_EQ(root->GetShowDiamond(), 30);
    clock->Advance(1);
    EXPECT_EQ(root->GetShowDiamond(), 40);
    EXPECT_EQ(root->GetShowCoin(), 500);
    EXPECT_EQ(root->delayShowTime, 0);

    root->ChangeDelayShowAcPoint(3, 0);
    root->ClearDelayShow();
    EXPECT_EQ(root->delayShowAcPoint, 0);
}

} // namespace
