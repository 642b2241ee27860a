/*
 * Checks how MgrMagicPower collects bonuses and applies them to values. The first lookup sums the
 * bonuses from hero stars and chapter stars into totals per kind, and for some kinds per parameter
 * too; ChangeMagicPower adds to such a total and ApplyMagicPower alters a value by it. Star and
 * hero records have to be saved before that first lookup. Later changes to the sources count once
 * CaculateMagicPower runs again.
 */
#include "account/MgrData.h"
#include "account/MgrMagicPower.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "progression/MgrChapterStar.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <optional>
#include <string>
#include <vector>

using namespace Game;
using TestSupport::WriteAsset;

namespace {

class MgrMagicPowerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        // Chapter 1's only star grants a mix of kinds, parameters given or not.
        WriteAsset(root, "Config/ChapterStar.json", R"({"tmpls":[{"id":1,"starInfos":[{"conditionType":0,"rwdInfos":[
            {"type":1,"subType":13,"param":"ignored","value":2},
            {"type":1,"subType":13,"value":3},
            {"type":1,"subType":9,"param":"12","value":1},
            {"type":1,"subType":14,"param":"Box_1","value":4},
            {"type":1,"subType":0,"value":50},
            {"type":1,"subType":17,"value":50},
            {"type":2,"subType":13,"value":1000}]}]}]})");
        UseAssets(root);
    }

    // A record pairs a chapter id with its stars, so {1, 1} earns the rewards written in SetUp.
    // Call this before the first lookup, which is when the stars are read.
    static void SaveStars(std::vector<MgrChapterStar::ChapterStarData> records)
    {
        MgrChapterStar::ChapterStarDataSave save;
        save.chapterStars = std::move(records);
        TestSupport::SaveRecord(MgrChapterStar::DataSaveTag, save);
    }

    std::filesystem::path root;
    // Taken while the fixture is constructed, before the tables are written. That works because
    // the totals are computed at the first lookup and not when the instance is created.
    MgrMagicPower& magic = *MgrMagicPower::getInstance();
};

TEST_F(MgrMagicPowerTest, EachKindAppliesItsRuleInSinglePrecision)
{
    // The first lookup computes from the (empty) sources; the bonuses below are set by hand.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_ChapterCoin_Add), 0);
    struct Case {
        int type;
        int bonus;
        int value;
        int result;
    };
    // Percentage kinds count in ten-thousandths, so 1500 means 15 percent, and the share is
    // rounded down even below zero: -1.5 becomes -2. As a float 16777219 rounds to 16777220, whose
    // 15 percent is 2516583, where exact math gives 2516582.85. Flat kinds just add the bonus, and
    // kinds outside the table leave the value alone.
    const Case cases[] = {
        {MgrMagicPower::Tp_TechnologyCostCoin_Reduce, 1500, 333, 284}, // 333 - floor(49.95)
        {MgrMagicPower::Tp_ChapterCoin_Add, 2500, 7, 8}, // 7 + floor(1.75)
        {MgrMagicPower::Tp_AllHeroAttack_AddPct, 5000, -3, -5}, // -3 + floor(-1.5)
        {MgrMagicPower::Tp_EquipShopCostIron_Reduce, 5000, -3, -1}, // -3 - floor(-1.5)
        {MgrMagicPower::Tp_BattlePassExp_Add, 1500, 16777219, 19293802}, // float product; exact would give ...801
        {MgrMagicPower::Tp_AcPointMax_Add, 5, 20, 25},
        {MgrMagicPower::Tp_EquipMaxLevel_Add, -4, 10, 6},
        {0, 100, 10, 10},
        {17, 100, 10, 10},
        {-1, 100, 10, 10},
    };
    for (const Case& c : cases) {
        // Adds to the total instead of setting it. Each kind appears once in the cases, so it
        // starts from zero here.
        magic.ChangeMagicPower(c.type, c.bonus);
        EXPECT_EQ(magic.ApplyMagicPower(c.type, c.value), c.result) << c.type;
        int inPlace = c.value;
        // The pointer form writes the result back into the variable and must agree with the
        // returning form.
        magic.ApplyMagicPower(c.type, &inPlace);
        EXPECT_EQ(inPlace, c.result) << c.type;
    }
}

TEST_F(MgrMagicPowerTest, TotalsAreKeptByParameterOnlyForKeyedKinds)
{
    SaveStars({{1, 1}});
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 5);
    // Kind 13 keeps one total without a parameter. The "ignored" given in the table is dropped, so
    // asking with it finds nothing.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add, "ignored"), 0);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_StageCondition, "12"), 1);
    // Parameters are compared as text, not as numbers, so 012 does not find 12.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_StageCondition, "012"), 0);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_StageCondition), 0);
    // Box_1 has a bonus of 4, so 1 becomes 5; Box_2 has none and leaves the value as it is.
    EXPECT_EQ(magic.ApplyMagicPower(MgrMagicPower::Tp_BaoxiangAdvAmount_Add, 1, "Box_1"), 5);
    EXPECT_EQ(magic.ApplyMagicPower(MgrMagicPower::Tp_BaoxiangAdvAmount_Add, 1, "Box_2"), 1);
    // Kinds out of the table are dropped, and the coin reward is not a magic power.
    EXPECT_EQ(magic.GetMagicPower(0), 0);
    EXPECT_EQ(magic.GetMagicPower(17), 0);

    // A null parameter and the text "(null)" are the same key.
    magic.ChangeMagicPower(MgrMagicPower::Tp_StageCondition, 7);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_StageCondition, "(null)"), 7);
}

// Leaving the parameter out and writing null both end up under the null key, so lookups without a
// parameter find these bonuses.
TEST_F(MgrMagicPowerTest, KeyedKindsGrantedWithoutAParameterAreFoundUnderNull)
{
    WriteAsset(root, "Config/ChapterStar.json", R"({"tmpls":[{"id":1,"starInfos":[{"conditionType":0,"rwdInfos":[
        {"type":1,"subType":5,"value":6},
        {"type":1,"subType":9,"param":null,"value":7},
        {"type":1,"subType":14,"value":8}]}]}]})");
    SaveStars({{1, 1}});
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_DailyRewardAdvAmount_Add), 6);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_StageCondition, "(null)"), 7);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_BaoxiangAdvAmount_Add), 8);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_BaoxiangAdvAmount_Add, ""), 0);
}

TEST_F(MgrMagicPowerTest, AnExplicitRecomputeDoesNotCountAsTheFirstLookup)
{
    SaveStars({{1, 1}});
    // Computes the totals but leaves the first lookup still due, so the 100 added next is lost
    // again.
    magic.CaculateMagicPower();
    magic.ChangeMagicPower(MgrMagicPower::Tp_AcPointMax_Add, 100);
    // The first lookup computes once more, dropping the hand-made change.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 5);
    magic.ChangeMagicPower(MgrMagicPower::Tp_AcPointMax_Add, 100);
    // The first lookup is now behind, so the change stays: 5 + 100.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 105);
}

TEST_F(MgrMagicPowerTest, HeroStarsAreASourceAndTheAccountReadsTheActionPointBonus)
{
    // Hero 1 at star 3 (both its rows), hero 2 at star 1 (none of its rows).
    MgrPlayer::DataPlayer roster;
    roster.players = {PlayerData{1, 0, 0, 3, std::nullopt}, PlayerData{2, 0, 0, 1, std::nullopt}};
    TestSupport::SaveRecord(MgrPlayer::DataSaveTag, roster);
    SaveStars({{1, 1}});

    // Hero 1's stars give 3 and the chapter star gives 5.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 3 + 5);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_DailyRewardAdvAmount_Add, "Box_1"), 2);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AllHeroAttack_AddVal), 15);
    // The account's own maximum of 30 is raised by the same total of 8.
    EXPECT_EQ(MgrRoot::getInstance()->rootTmpl.GetRealAcPointMax(), 30 + 8);

    // A star upgrade of hero 2 and a lower star of hero 1 count from the next recompute on.
    MgrPlayer::getInstance()->GetPlayerData(2)->star = 2;
    MgrPlayer::getInstance()->GetPlayerData(1)->star = 2;
    // Totals are kept between lookups, so editing the heroes does not show until the recompute.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 8);
    magic.CaculateMagicPower();
    // Hero 1 keeps the 3 it earned by star 2, hero 2 now adds 4, and the chapter star still gives
    // 5.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 3 + 4 + 5);
    // This bonus and the attack bonus below depended on hero 1's third star, so both fall back to
    // 0.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_DailyRewardAdvAmount_Add, "Box_1"), 0);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AllHeroAttack_AddVal), 0);
}

} // namespace

namespace {

// A separate fixture, so that the demo tables are used without the small ones that
// MgrMagicPowerTest writes in its SetUp.
class DemoMagicPowerTest : public TestSupport::EngineTest {};

TEST_F(DemoMagicPowerTest, DemoHeroStarsAndChapterStarsGrantBonuses)
{
    UseAssets(TestSupport::DemoAssetsPath());
    MgrPlayer::DataPlayer roster;
    roster.players = {PlayerData{1, 0, 0, 4, std::nullopt}, PlayerData{2, 0, 0, 3, std::nullopt}};
    TestSupport::SaveRecord(MgrPlayer::DataSaveTag, roster);
    MgrChapterStar::ChapterStarDataSave stars;
    stars.chapterStars = std::vector<MgrChapterStar::ChapterStarData>{{1, 3}};
    TestSupport::SaveRecord(MgrChapterStar::DataSaveTag, stars);

    // Fetched after the assets and records are in place, so the first lookup sums the demo data.
    MgrMagicPower& magic = *MgrMagicPower::getInstance();
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 2 + 2);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_EquipUpgradeCost_Reduce), 1000);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AllHeroAttack_AddPct), 300);
    // The coin bonus for chapter 1 is asked from MgrChapterStar: its 10 percent turns 100 into
    // 110.
    EXPECT_EQ(MgrChapterStar::getInstance()->ApplyThisChapterCoinAdd(1, 100), 110);
    EXPECT_FALSE(Engine::Application::quitRequested());
}

} // namespace
