/*
 * Checks the idle patrol, which turns elapsed time into drops. CaculatePatrolReward() counts the
 * intervals ended since the start, rolls the tier and hero star drops and keeps the result in the
 * saved record; taking it pays the account and restarts the time. Fast patrols grant a fixed span
 * without touching that accrual. The fixture creates the record at a known start, and the tests
 * place the clock relative to it.
 */
#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "progression/patrol/MgrPatrol.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <vector>

using namespace Game;
using Drop = ExtraDropInstance;

namespace {

// Drop 1: certain coin 50 and experience 30, iron 5 at 30 %. Drop 4: iron that (almost) never
// drops. Drop 5: certain iron 7.
constexpr const char* kDrops = R"({"configs":[
  {"id":1,"subIds":[2,6,3]},
  {"id":2,"dropType":1,"dropParamA":50},
  {"id":6,"dropType":10,"dropParamA":30},
  {"id":3,"probability":30000000,"dropType":8,"dropParamA":5},
  {"id":4,"probability":1,"dropType":8,"dropParamA":1},
  {"id":5,"dropType":8,"dropParamA":7}]})";

// tierDrop is the drop the single tier rolls every 600 s. The star rows are read by position: hero
// 1's first two are empty, and its third adds 5 % coin, 1 % experience and drop 5 every 1800 s.
std::string PatrolTable(int tierDrop)
{
    return R"({"tmpls":[{"starMin":0,"starMax":9,"extraDrop":{"configPath":"Config/PatrolDrops","dropId":)" +
        std::to_string(tierDrop) + R"(},"dropInterval":600}],
      "lastTimeMax":28800,"lastTimeMin":600,
      "fastReward":{"fastTime":7200,"dailyAdvTimes":2,"dailyAdvId":"Patrol_Fast","dailyDiamondTimes":1,"dailyDiamondCost":50},
      "heroStarRewards":[
        {"heroId":1,"starRewards":[{},{},{"coinAdd":500,"expAdd":100,"extraDrop":{"configPath":"Config/PatrolDrops","dropId":5},"dropInterval":1800}]},
        {"heroId":2,"starRewards":[{"coinAdd":250}]}]})";
}

class MgrPatrolTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        TestSupport::WriteAsset(root, "Config/PatrolDrops.json", kDrops);
        TestSupport::WriteAsset(root, "Config/PatrolReward.json", PatrolTable(1));
        UseAssets(root);
        // Read before dataSave() creates the record, whose startTime the tests expect to equal
        // this.
        start = static_cast<int>(clock->UnixSeconds());
        // The patrol starts with its record.
        patrol.dataSave();
    }
    // Sums paramA, which fits the coin, experience and iron drops used here.
    static int AmountOf(const std::vector<Drop>& list, int type)
    {
        int sum = 0;
        for (const Drop& drop : list) {
            sum += drop.type == type ? drop.paramA : 0;
        }
        return sum;
    }
    // A reference into the live record: an accrual changes it, so a test that compares before and
    // after must copy it.
    const std::vector<Drop>& List() { return *patrol.dataSave()->dropList; }
    // Counted from the start of the patrol, not from the previous call.
    void After(int seconds) { clock->Set(static_cast<double>(start) + seconds); }

    std::filesystem::path root;
    int start = 0;
    MgrPatrol& patrol = *MgrPatrol::getInstance();
};

TEST_F(MgrPatrolTest, CoinAndExperienceHoldTotalsSinceTheStart)
{
    After(3900); // 1 h 5 min: six intervals
    patrol.CaculatePatrolReward();
    // 3900 / 600 gives 6 whole intervals: 6 * 50 coin and 6 * 30 experience.
    EXPECT_EQ(AmountOf(List(), Drop::Tp_Coin), 300);
    EXPECT_EQ(AmountOf(List(), Drop::Tp_GameExp), 180);
    // The moment of the accrual is stored, not the end of the sixth interval at 3600.
    EXPECT_EQ(patrol.dataSave()->caculateTime, start + 3900);
    const std::vector<Drop> before = List();
    After(3910);
    patrol.CaculatePatrolReward();
    // 3910 s still holds six intervals, so no totals grow and no iron is rolled.
    EXPECT_EQ(List(), before);

    // A long absence counts up to the maximum time only.
    After(36000);
    patrol.CaculatePatrolReward();
    // 36000 s is cut to 28800, which is 48 intervals. The new total replaces the earlier 300 and
    // is not added to it.
    EXPECT_EQ(AmountOf(List(), Drop::Tp_Coin), 48 * 50);
    EXPECT_EQ(patrol.dataSave()->caculateTime, start + 28800);
    const int iron = AmountOf(List(), Drop::Tp_Iron);
    // Iron is rolled at 30 %, so the exact amount is open; no hit in 48 rolls has a chance of
    // about 4 in 100 million.
    EXPECT_GT(iron, 0);
    EXPECT_EQ(iron % 5, 0);
    Frames(1);
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrPatrol::PatrolRewardDataSave>>(MgrPatrol::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->saveObj.caculateTime, start + 28800);
}

TEST_F(MgrPatrolTest, IntervalsThatDeliveredNothingAreNotRolledAgain)
{
    TestSupport::WriteAsset(root, "Config/PatrolReward.json", PatrolTable(4));
    After(1200);
    patrol.CaculatePatrolReward();
    EXPECT_TRUE(List().empty());
    // Two intervals ended with an empty result, yet the time moves on. Otherwise later accruals
    // would roll them again and raise the odds.
    EXPECT_EQ(patrol.dataSave()->caculateTime, start + 1200);
}

TEST_F(MgrPatrolTest, HeroStarsAddBonusesAndDropsForTheirRow)
{
    // A tier that drops nothing: all the iron is the star row's.
    TestSupport::WriteAsset(root, "Config/PatrolReward.json", PatrolTable(4));
    MgrPlayer& roster = *MgrPlayer::getInstance();
    roster.GetPlayerData(1)->star = 3;
    roster.OpenPlayer(MgrPlayer::CreatePlayerData(2));
    // The bonuses are in ten-thousandths and add up over the heroes: 500 for hero 1 at star 3 and
    // 250 for hero 2 at star 1 make 7.5 %.
    EXPECT_EQ(patrol.ApplyHeroStarCoinAdd(1000), 1075);
    EXPECT_EQ(patrol.ApplyHeroStarExpAdd(1000), 1010);
    After(3600);
    patrol.CaculatePatrolReward();
    // One roll of the star row's certain 7 iron per 1800 s.
    EXPECT_EQ(AmountOf(List(), Drop::Tp_Iron), 14);
    // More stars than the table has rows: no row.
    roster.GetPlayerData(1)->star = 4;
    // Hero 1 has three rows, so at star 4 its bonus falls away and hero 2's 2.5 % remains.
    EXPECT_EQ(patrol.ApplyHeroStarCoinAdd(1000), 1025);
}

TEST_F(MgrPatrolTest, ATableWhoseDropTableFailsStaysAbsentUntilTheQuit)
{
    // The first tier's drop table is missing: the second tier never got a container.
    TestSupport::WriteAsset(root, "Config/PatrolReward.json", R"({"tmpls":[
        {"starMin":0,"starMax":9,"extraDrop":{"configPath":"Config/NoDrops","dropId":1},"dropInterval":600},
        {"starMin":0,"starMax":9,"extraDrop":{"configPath":"Config/PatrolDrops","dropId":1},"dropInterval":600}],
      "lastTimeMax":28800,"lastTimeMin":600,"fastReward":{}})");
    // Repeated calls matter: a half-loaded table kept from the first attempt would show in a later
    // call as 28800 instead of 0.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(patrol.GetLastTimeMax(), 0) << call;
    }
    After(3600);
    // Accruing without a table must add nothing, since calls can still arrive after the quit was
    // requested.
    patrol.CaculatePatrolReward();
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_EQ(Engine::Application::exitCode(), 1);
}

TEST_F(MgrPatrolTest, AnAccrualWritesTheRecordOnlyWhenAnIntervalEnded)
{
    // Flushes the record created in SetUp, so that its write is not counted.
    Frames(1);
    int writes = 0;
    MgrData::getInstance()->AddSaveDataChangeListener(MgrPatrol::DataSaveTag, [&writes] { ++writes; });
    const auto accrue = [&](int second) {
        After(second);
        patrol.CaculatePatrolReward();
        Frames(1);
    };
    accrue(610);
    EXPECT_EQ(writes, 1);
    // The patrol view accrues twice a second: nothing new until the next interval ends.
    for (int second = 611; second < 1200; second += 30) {
        // Twenty calls, from 611 s to 1181 s, all inside the second interval.
        accrue(second);
    }
    EXPECT_EQ(writes, 1);
    accrue(1200);
    EXPECT_EQ(writes, 2);
}

TEST_F(MgrPatrolTest, RewardsAreTakenOnlyAfterTheMinimumTime)
{
    After(599);
    // One second short of lastTimeMin the take is refused, and the patrol goes on from its old
    // start.
    EXPECT_FALSE(patrol.DoTakePatrolReward().has_value());
    EXPECT_EQ(patrol.dataSave()->startTime, start);
    After(1200);
    const int coin = MgrRoot::getInstance()->dataRoot->coin;
    const auto taken = patrol.DoTakePatrolReward();
    ASSERT_TRUE(taken.has_value());
    // Two intervals of 50 coin. The same amount goes to the account, the list is emptied and a new
    // patrol starts at this moment.
    EXPECT_EQ(AmountOf(*taken, Drop::Tp_Coin), 100);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->coin, coin + 100);
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(patrol.dataSave()->startTime, start + 1200);
}

TEST_F(MgrPatrolTest, FastPatrolsGrantTheirSpanAFewTimesADay)
{
    const std::vector<Drop> preview = patrol.CaculateFastReward();
    // Experience and coin are certain and iron may follow them, hence at least two; the assertion
    // also guards the indexing below.
    ASSERT_GE(preview.size(), 2u);
    // Experience first, then coin.
    EXPECT_EQ(preview[0], Drop::Create(Drop::Tp_GameExp, 360, 0, 0));
    // 7200 s is 12 intervals: 12 * 30 = 360 experience and 12 * 50 = 600 coin.
    EXPECT_EQ(preview[1], Drop::Create(Drop::Tp_Coin, 600, 0, 0));
    // A preview leaves the patrol's own accrual where it was.
    EXPECT_EQ(patrol.dataSave()->caculateTime, start);

    const int coin = MgrRoot::getInstance()->dataRoot->coin;
    EXPECT_TRUE(patrol.DoFastRewardByAdv().has_value());
    EXPECT_TRUE(patrol.DoFastRewardByAdv().has_value());
    // dailyAdvTimes is 2, so the third try is refused and pays nothing.
    EXPECT_FALSE(patrol.DoFastRewardByAdv().has_value());
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->coin, coin + 1200);
    // Without the diamonds nothing is taken.
    EXPECT_FALSE(patrol.DoFastRewardByDiamond().has_value());
    MgrRoot::getInstance()->dataRoot->diamond = 60;
    // The 60 diamonds cover the cost of 50; the refused try before did not use up the day's one
    // diamond run.
    EXPECT_TRUE(patrol.DoFastRewardByDiamond().has_value());
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->diamond, 10);
    After(5 * 3600); // the next refresh
    EXPECT_TRUE(patrol.DoFastRewardByAdv().has_value());
}

TEST_F(MgrPatrolTest, DisplayRatesPerFiveMinutesAndPerHour)
{
    // A rate is not negative, so an output left unwritten would show as -1.
    int coinRatio = -1;
    int expRatio = -1;
    // No chapter has stars yet: the rates are those of the star-0 tier, which accrues.
    patrol.CaculateStarCoinExp(0, coinRatio, expRatio);
    // Coin is given per five minutes and experience per hour: 50 per 600 s is 25, and 30 per 600 s
    // is 180.
    EXPECT_EQ(coinRatio, 25);
    EXPECT_EQ(expRatio, 180);
    // Asked again, from the cache.
    coinRatio = expRatio = -1;
    patrol.CaculateStarCoinExp(0, coinRatio, expRatio);
    EXPECT_EQ(coinRatio, 25);
    EXPECT_EQ(expRatio, 180);
    patrol.CaculateStarCoinExp(1, coinRatio, expRatio);
    EXPECT_EQ(coinRatio, 25);
    EXPECT_EQ(expRatio, 180);
    // Past the table's tiers nothing accrues.
    patrol.CaculateStarCoinExp(10, coinRatio, expRatio);
    // Both outputs are set to 0 and not left at the 25 and 180 of the previous call.
    EXPECT_EQ(coinRatio, 0);
    EXPECT_EQ(expRatio, 0);
}

} // namespace
