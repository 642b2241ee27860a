/*
 * Drives the season pass through its singleton manager, with a small table written under the save
 * directory and a clock the tests move by hand. SetUp writes the table and sets the time before a
 * test first asks for the record. Reading the record is what starts a season or replaces an ended
 * one, so the tests move the clock and then read. Experience counts once Open() has unlocked the
 * pass.
 */
#include "account/MgrData.h"
#include "account/MgrMagicPower.h"
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "progression/MgrChapter.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <string>

using namespace Game;

namespace {

// Group 1 for a new account with 30 free rewards; group 2 once chapter 1 is complete, with 2.
const std::string kPassTable = R"({"rewardGrps":[
    {"id":7,"chapterComplete":0,"freeRewards":[FREE]},
    {"id":9,"chapterComplete":1,"freeRewards":[{},{}]}],
  "maxLevel":40,"maxExp":100,"maxExpExtraLevel":500,"dailyHugeExp":2,"enterChapterExp":20,
  "termLastTime":864000,"termActiveTime":600000,"openFuncId":3,"payId":"quarnel.battlepass.new",
  "vipEffects":[{"type":1,"subType":15,"value":1},{"type":1,"subType":16,"value":1000},{"type":0,"subType":13,"value":9}]})";

class MgrBattlePassTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        std::string table = kPassTable;
        std::string free;
        // Thirty free rewards put the first extra level at 30, where a level costs
        // maxExpExtraLevel instead of maxExp.
        for (int i = 0; i < 30; ++i) {
            free += i == 0 ? "{}" : ",{}";
        }
        table.replace(table.find("FREE"), 4, free);
        TestSupport::WriteAsset(root, "Config/BattlePass.json", table);
        UseAssets(root);
        clock->Set(1767240000.0); // 2026-01-01 04:00 UTC, an hour before the refresh
    }
    // The 3 must equal openFuncId in kPassTable; without this call DoAddExp leaves the experience
    // at 0.
    void Open() { MgrRoot::getInstance()->CostFuncOpend(3); }
    // Dereferences without a check, so it suits tests whose table loads; with a rejected table
    // battlePassData() returns null.
    MgrBattlePass::BattlePassData& Data() { return *pass.battlePassData(); }

    std::filesystem::path root;
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
};

TEST_F(MgrBattlePassTest, ANewAccountStartsASeasonAtTheLatestRefresh)
{
    const MgrBattlePass::BattlePassData& data = Data();
    // The clock reads 04:00 and the day turns at 05:00, so the latest refresh is 23 hours back, on
    // the day before.
    EXPECT_EQ(data.startTime, 1767157200); // 2025-12-31 05:00 UTC
    EXPECT_EQ(data.level, 1);
    EXPECT_EQ(data.exp, 0);
    EXPECT_TRUE(data.needGuide);
    EXPECT_EQ(data.rewardGrpId, 7);
    EXPECT_FALSE(pass.IsBattlePassOpened());
    // A closed pass earns nothing.
    pass.DoAddExp(0);
    EXPECT_EQ(Data().exp, 0);
    pass.SetGuided();
    Frames(1);
    // Loaded after a frame, so the check covers the stored record and not the manager's own copy.
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrBattlePass::BattlePassData>>(MgrBattlePass::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->saveObj.needGuide);
}

TEST_F(MgrBattlePassTest, TheFirstChapterEndsOfADayEarnTenfold)
{
    Open();
    // A chapter's end earns its pass experience.
    MgrChapter::ChapterCompleteAddExp(1);
    // 20 experience tenfold is 200, two levels of 100, so level 1 becomes 3 with nothing left
    // over.
    EXPECT_EQ(Data().level, 3);
    EXPECT_EQ(Data().exp, 0);
    pass.DoAddExp(0);
    pass.DoAddExp(0);
    // The second gain of the day is still tenfold, 200 for two levels; the third is past
    // dailyHugeExp and adds the plain 20.
    EXPECT_EQ(Data().level, 5);
    EXPECT_EQ(Data().exp, 20);
    clock->Advance(3600); // 05:00: a new refresh day
    pass.DoAddExp(0);
    EXPECT_EQ(Data().level, 7);
    EXPECT_EQ(Data().exp, 20);
}

TEST_F(MgrBattlePassTest, ExtraLevelsCostTheirOwnExperienceAndBonusesRaiseOnlyChapterGains)
{
    Open();
    pass.DoAddExp(2900); // 29 levels of 100: level 30, the first extra level
    EXPECT_EQ(Data().level, 30);
    EXPECT_EQ(pass.GetCurrentMaxExp(), 500);
    pass.DoAddExp(1200);
    // 500 + 500 lift level 30 to 32, and 200 remain.
    EXPECT_EQ(Data().level, 32);
    EXPECT_EQ(Data().exp, 200);
    // Extra rewards are counted from level 30: 32 - 30 = 2.
    EXPECT_EQ(pass.GetExtraRewardAmount(), 2);
    pass.DoTakeExtraReward();
    EXPECT_EQ(Data().extraReward, 1);

    // The paid tier's experience bonus (10 %) raises chapter gains, never bought experience.
    pass.OnBuyVip();
    pass.DoAddExp(0);
    // 200 + 20 * 10 * 1.1 = 420. The gain is still tenfold because bought experience used up none
    // of the day's two huge gains.
    EXPECT_EQ(Data().exp, 420);
    pass.DoAddExp(50);
    EXPECT_EQ(Data().level, 32);
    EXPECT_EQ(Data().exp, 470);
}

TEST_F(MgrBattlePassTest, TakenRewardsUseThirtyBitsAWord)
{
    pass.DoTakeFreeReward(31);
    pass.DoTakeVipReward(30);
    ASSERT_TRUE(Data().freeReward.has_value());
    // Rewards count from 1: number 31 is bit (31 - 1) % 30 = 0 of word (31 - 1) / 30 = 1, and
    // number 30 is bit 29 of word 0.
    EXPECT_EQ(*Data().freeReward, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(*Data().vipReward, (std::vector<int32_t>{1 << 29}));
    EXPECT_TRUE(pass.IsFreeRewardTaken(31));
    EXPECT_FALSE(pass.IsFreeRewardTaken(1));
    // vipReward holds one word here, so a number past its end must read as not taken.
    EXPECT_FALSE(pass.IsVipRewardTaken(31));
}

TEST_F(MgrBattlePassTest, ThePaidTierGrantsMagicPowersUntilTheSeasonEnds)
{
    Open();
    MgrMagicPower& powers = *MgrMagicPower::getInstance();
    EXPECT_EQ(powers.GetMagicPower(MgrMagicPower::Tp_ChapterAdvSkip), 0);
    pass.OnBuyVip();
    EXPECT_TRUE(pass.IsVip());
    EXPECT_EQ(powers.GetMagicPower(MgrMagicPower::Tp_ChapterAdvSkip), 1);
    EXPECT_EQ(powers.GetMagicPower(MgrMagicPower::Tp_BattlePassExp_Add), 1000);
    // Subtype 13 stands in vipEffects with type 0, and just the type 1 effects count as magic
    // powers.
    EXPECT_EQ(powers.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 0);
    pass.DoTakeFreeReward(1);
    pass.DoAddExp(300);

    // Ten seconds before the season's end nothing changes; at its end a new season starts,
    // with the group of the chapters completed by then.
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 3);
    // The season's length runs from the 05:00 refresh that started it, not from the moment of the
    // first read.
    clock->Set(1767157200.0 + 864000 - 10);
    EXPECT_TRUE(pass.IsVip());
    clock->Advance(10);
    // The end is exclusive: at exactly start + 864000 this read already swaps in the new season,
    // dropping the paid tier, the level and the taken rewards.
    EXPECT_FALSE(pass.IsVip());
    EXPECT_EQ(Data().level, 1);
    EXPECT_FALSE(Data().freeReward.has_value());
    EXPECT_EQ(Data().rewardGrpId, 9);
    EXPECT_EQ(powers.GetMagicPower(MgrMagicPower::Tp_ChapterAdvSkip), 0);
}

// If starting the season in the middle of the sum caused a second sum on top of the first, the
// star would give 8 instead of 4.
TEST_F(MgrBattlePassTest, ASeasonStartedWhileThePowersAreSummedCountsEachSourceOnce)
{
    // Chapter 1 complete earns its first star, worth 4 action points of maximum.
    TestSupport::WriteAsset(root, "Config/ChapterStar.json",
        R"({"tmpls":[{"id":1,"starInfos":[{"conditionType":0,"rwdInfos":[{"type":1,"subType":13,"value":4}]}]}]})");
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 3);
    // The first lookup sums the sources; reading the pass starts its first season.
    EXPECT_EQ(MgrMagicPower::getInstance()->GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 4);
    EXPECT_EQ(Data().level, 1);
}

TEST_F(MgrBattlePassTest, ABrokenTableQuitsTheGame)
{
    // A group id of 0 reads as missing, which rejects the whole table; callers must then cope with
    // a null record until the quit takes effect.
    TestSupport::WriteAsset(root, "Config/BattlePass.json", R"({"rewardGrps":[{"id":0}],"termLastTime":10})");
    EXPECT_EQ(pass.battlePassData(), nullptr);
    EXPECT_FALSE(pass.IsVip());
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "Config/BattlePass wrong rewardGrps id not exist"));
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_EQ(Engine::Application::exitCode(), 1);
}

} // namespace
