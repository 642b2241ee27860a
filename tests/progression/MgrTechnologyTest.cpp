/*
 * Checks the technology chain, a list researched strictly in order whose saved state is one
 * number, the position reached. Health and attack totals and the active skills are derived from
 * that position, so a stored record is enough to rebuild them. GetTechnologyUpgradeGate decides
 * whether the next entry may be bought, the caller pays, and TechnologyUpgrade then moves the
 * position and reports the event. The table is read on first use, so a test must write its table
 * and its record before it queries the manager.
 */
#include "account/MgrData.h"
#include "account/MgrMagicPower.h"
#include "engine/Application.h"
#include "framework/sdk/LocalAnalyticsSdk.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/SdkService.h"
#include "framework/config/ResLoader.h"
#include "progression/MgrTechnology.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "skill/skill/Skill.h"
#include "support/AssetFiles.h"
#include "support/ContentTest.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <fstream>
#include <set>
#include <string>

using namespace Game;
using Tech = MgrTechnology;
using TestSupport::WriteAsset;

namespace {

// Effects: 50.9 and 20 health, 300 attack per ten thousand, a skill, 0.05 shown three ways.
constexpr const char* kTechTable = R"({
  "attrs":[
    {"id":10,"type":1,"desc":"tech_hp","descParams":[50.9]},
    {"id":11,"type":1,"descParams":[20]},
    {"id":12,"type":4,"descParams":[300]},
    {"id":13,"type":0,"skillPath":"Skills/TechShot"},
    {"id":14,"type":5,"descParams":[0.05,0.05,0.05],"descParamFormats":["{0}%","{0}%",""],"descParamPreFormats":[100,0]}
  ],
  "tmpls":[
    {"id":7,"costCoin":300,"costAether":0,"gameLevel":0,"name":"tech_1","attributeId":10},
    {"costCoin":1000,"costAether":50,"gameLevel":3,"attributeId":11},
    {"costDiamond":20,"gameLevel":-1,"attributeId":12},
    {"attributeId":13}
  ]})";

// Runs on a small table of four entries: two for health, one for attack per ten thousand and one
// skill. The table is written under the test's save directory, so single tests can overwrite it.
class MgrTechnologyTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        WriteAsset(root, "Config/Technology.json", kTechTable);
        WriteAsset(root, "Skills/TechShot.asset", R"({"type":"Skill.SkillTemplate","groupId":40})");
        UseAssets(root);
        QV::QvMain::Get<QV::SdkService>().SetUserId("player-1");
    }

    // Counts reports by reading the analytics log, one JSON object per line. Lines without an
    // event name do not count, and a missing file gives 0 because the first read fails.
    static int UpgradeEvents()
    {
        int n = 0;
        std::ifstream in(QV::LocalAnalyticsSdk::LogFile());
        for (std::string line; std::getline(in, line);) {
            n += Engine::ParseJson(line).value("event", "") == "Technology_Upgrade" ? 1 : 0;
        }
        return n;
    }
    // Stores a position as an earlier session would have left it. Call it before the first query,
    // which is when the record takes effect.
    static void SaveResearched(int technologyId)
    {
        TestSupport::SaveRecord(Tech::DataSaveTag, Tech::TechnologyData{technologyId});
    }

    std::filesystem::path root;
    // Set when the fixture is constructed, before SetUp installs the assets. This works only
    // because getting the instance does not read the table yet.
    Tech& tech = *Tech::getInstance();
};

TEST_F(MgrTechnologyTest, TheChainIsNumberedByPositionAndLinkedToItsEffects)
{
    // Valid ids run from 1 to 4; 0 and 5 on either side give null.
    EXPECT_EQ(tech.MaxTechnologyId(), 4);
    EXPECT_EQ(tech.GetTechnologyTemplate(0), nullptr);
    EXPECT_EQ(tech.GetTechnologyTemplate(5), nullptr);
    const Tech::TechnologyTemplate* first = tech.GetTechnologyTemplate(1);
    ASSERT_NE(first, nullptr);
    // The table gives this entry id 7, but its place in the list decides, so it becomes 1.
    EXPECT_EQ(first->id, 1);
    ASSERT_NE(first->attrTmpl, nullptr);
    EXPECT_EQ(first->attrTmpl->desc, "tech_hp");
    EXPECT_EQ(tech.GetTechnologyTemplate(3)->gameLevel, -1);
    // Effects, unlike chain entries, are found by the id written in the table.
    EXPECT_EQ(tech.GetTechnologyAttribute(13)->skillPath, "Skills/TechShot");
    EXPECT_EQ(tech.GetTechnologyAttribute(99), nullptr);

    // A fresh account.
    EXPECT_EQ(tech.currentTechnologyId(), 0);
    // The range includes type 6, which no effect in this table has; it must count as 0 too.
    for (int type = 0; type <= 6; ++type) {
        EXPECT_EQ(tech.GetCurrentTotalCount(type), 0) << type;
    }
    // At position 0 there is nothing to activate, so the squad gets no skill.
    tech.ActiveTechnologySkill();
    EXPECT_TRUE(PlayerManager::getInstance()->skills().empty());
}

TEST_F(MgrTechnologyTest, ResearchGoesInOrderAddsTotalsAndStopsAtTheEnd)
{
    // TechnologyUpgrade checks neither price nor gate: the account has paid nothing, and entry 3
    // has level -1, yet three calls reach position 3. Callers must ask the gate themselves.
    tech.TechnologyUpgrade();
    tech.TechnologyUpgrade();
    tech.TechnologyUpgrade();
    EXPECT_EQ(tech.currentTechnologyId(), 3);
    EXPECT_EQ(tech.GetCurrentTotalCount(Tech::TechnologyAttribute::Tp_MaxHp), 70); // 50.9 counts as 50
    EXPECT_EQ(tech.GetCurrentTotalCount(Tech::TechnologyAttribute::Tp_AttackPct), 300);
    // Flat attack and attack per ten thousand are separate totals, so the 300 must not appear
    // here.
    EXPECT_EQ(tech.GetCurrentTotalCount(Tech::TechnologyAttribute::Tp_Attack), 0);
    // Entry 4 carries a skill and adds to no total, but its research is reported like the others.
    tech.TechnologyUpgrade();
    EXPECT_EQ(UpgradeEvents(), 4);

    // Past the end of the chain nothing changes and nothing is reported.
    tech.TechnologyUpgrade();
    EXPECT_EQ(tech.currentTechnologyId(), 4);
    EXPECT_EQ(UpgradeEvents(), 4);

    // The save is not written at once, so frames have to pass before the record can be loaded.
    Frames(2);
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<Tech::TechnologyData>>(Tech::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->saveObj.technologyId, 4);
}

TEST_F(MgrTechnologyTest, TotalsAreRebuiltFromTheSavedPosition)
{
    // The record holds no totals. They come from walking entries 1 to 3: 50 + 20 health and 300
    // attack.
    SaveResearched(3);
    EXPECT_EQ(tech.GetCurrentTotalCount(Tech::TechnologyAttribute::Tp_MaxHp), 70);
    EXPECT_EQ(tech.GetCurrentTotalCount(Tech::TechnologyAttribute::Tp_AttackPct), 300);
}

TEST_F(MgrTechnologyTest, APositionBeyondTheChainAddsNothingMore)
{
    // The chain ends at 4, so the sum covers the four existing entries and gives the same 70.
    SaveResearched(9);
    EXPECT_EQ(tech.GetCurrentTotalCount(Tech::TechnologyAttribute::Tp_MaxHp), 70);
    EXPECT_EQ(tech.GetTechnologyUpgradeGate(), Tech::UpgradeGate::ChainEnd);
    tech.TechnologyUpgrade();
    // The position is kept at 9 and not pulled back to the end of the chain.
    EXPECT_EQ(tech.currentTechnologyId(), 9);
    EXPECT_EQ(UpgradeEvents(), 0);
}

TEST_F(MgrTechnologyTest, PricesAfterTheMagicPowerReductions)
{
    MgrMagicPower& magic = *MgrMagicPower::getInstance();
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_TechnologyCostCoin_Reduce), 0);
    // This reference is taken before the reductions change and still gives the new prices, so they
    // are computed on each call.
    const Tech::TechnologyTemplate& second = *tech.GetTechnologyTemplate(2);
    EXPECT_EQ(second.GetRealCostCoin(), 1000);
    magic.ChangeMagicPower(MgrMagicPower::Tp_TechnologyCostCoin_Reduce, 1500);
    magic.ChangeMagicPower(MgrMagicPower::Tp_TechnologyCostAether_Reduce, 3333);
    // Reductions count per ten thousand: 1000 * 1500 / 10000 takes off 150.
    EXPECT_EQ(second.GetRealCostCoin(), 850);
    // The reduction is rounded down, not the price, so a fraction is settled against the buyer.
    EXPECT_EQ(second.GetRealCostAether(), 34); // 50 - floor(16.665)
    // Neither the coin nor the aether reduction touches the diamond price.
    EXPECT_EQ(tech.GetTechnologyTemplate(3)->GetRealCostDiamond(), 20);
}

TEST_F(MgrTechnologyTest, ResearchPaidFromTheAccountRaisesEveryHero)
{
    MgrPlayer::DataPlayer roster;
    roster.players = {PlayerData{1, 0, 0, 1, std::nullopt}};
    TestSupport::SaveRecord(MgrPlayer::DataSaveTag, roster);
    const PlayerData& hero = *MgrPlayer::getInstance()->GetPlayerData(1);
    // Health before any research, the base for the comparison at the end.
    const int bareHp = PlayerInfo::Create(hero, false)->maxHp;

    // The screen's purchase: ask the gate, then take the prices and research.
    DataRoot& account = *MgrRoot::getInstance()->dataRoot;
    // Hides the fixture's asset path of the same name for the rest of this test.
    MgrRoot& root = *MgrRoot::getInstance();
    using Gate = Tech::UpgradeGate;
    // Returns the gate as it stood before the purchase. An open gate also means that a next entry
    // exists, as the end of the chain has its own answer, so the template can be used without a
    // null check.
    const auto buyNext = [&]() {
        const Gate gate = tech.GetTechnologyUpgradeGate();
        if (gate == Gate::Open) {
            const Tech::TechnologyTemplate& next = *tech.GetTechnologyTemplate(tech.currentTechnologyId() + 1);
            // The prices belong to the entry after the current position, so they are taken before
            // TechnologyUpgrade moves it.
            root.CostCoin(next.GetRealCostCoin());
            root.CostAether(next.GetRealCostAether());
            root.CostDiamond(next.costDiamond);
            tech.TechnologyUpgrade();
        }
        return gate;
    };
    EXPECT_EQ(buyNext(), Gate::NotEnoughCoin);
    // Exactly enough for the first two entries, 300 + 1000, so the coins reach 0 after the second
    // purchase.
    account.coin = 1300;
    EXPECT_EQ(buyNext(), Gate::Open);
    EXPECT_EQ(account.coin, 1000);
    // The coins now suffice, so the check moves on to aether. The gate names the first condition
    // that fails, with prices before the level.
    EXPECT_EQ(buyNext(), Gate::NotEnoughAether);
    account.aether = 50;
    EXPECT_EQ(buyNext(), Gate::GameLevelNotEnough); // prices are met, level 3 is not
    account.level = 3;
    EXPECT_EQ(buyNext(), Gate::Open);
    EXPECT_EQ(account.coin, 0);
    EXPECT_EQ(account.aether, 0);
    EXPECT_EQ(buyNext(), Gate::NotEnoughDiamond);
    account.diamond = 100;
    // Level -1 closes the entry for good, but this shows only once its 20 diamonds are there.
    EXPECT_EQ(buyNext(), Gate::GameLevelLimit); // never researchable
    EXPECT_EQ(tech.currentTechnologyId(), 2);

    // Entries 1 and 2 add 50 + 20. With true as the second argument the hero is built without the
    // research bonus.
    EXPECT_EQ(PlayerInfo::Create(hero, false)->maxHp, bareHp + 70);
    EXPECT_EQ(PlayerInfo::Create(hero, true)->maxHp, bareHp);
}

TEST_F(MgrTechnologyTest, ResearchedSkillsJoinTheSquadInChainOrder)
{
    SaveResearched(4);
    tech.ActiveTechnologySkill();
    const auto& skills = PlayerManager::getInstance()->skills();
    // Four entries are researched but only the last has a skill effect, so the squad gets one
    // skill.
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->skillPath, "Skills/TechShot@0");
}

TEST_F(MgrTechnologyTest, DescriptionParameters)
{
    const Tech::TechnologyAttribute& attr = *tech.GetTechnologyAttribute(14);
    // The multiplier is applied before the text is formatted: 0.05 * 100 gives 5, shown as 5%.
    EXPECT_EQ(Utility::TextFormat::ToText(attr.GetDescParam(0)), "5%");
    EXPECT_EQ(Utility::TextFormat::ToText(attr.GetDescParam(1)), "0.05%"); // multiplier 0 is not applied
    // The third parameter has no multiplier in the table and comes back as a plain number, not as
    // text.
    const Utility::TextArg plain = attr.GetDescParam(2);
    EXPECT_EQ(plain.kind(), Utility::TextArg::Kind::Float);
    EXPECT_FLOAT_EQ(plain.floatValue(), 0.05f);
    // An index past the last parameter gives 0 instead of failing.
    EXPECT_FLOAT_EQ(attr.GetDescParam(3).floatValue(), 0.0f);
    EXPECT_EQ(attr.amount(), 0);
}

TEST_F(MgrTechnologyTest, AnUnreadableTableLeavesTheChainEmpty)
{
    // Each in a fresh process: the table is read once per session.
    for (const char* text : {"not json", "[1]", R"({"tmpls":{"a":1}})", R"({"attrs":[{"id":"x"}]})"}) {
        EXPECT_TRUE(TestSupport::RunInChildProcess([&] {
            WriteAsset(root, "Config/Technology.json", text);
            EXPECT_EQ(tech.MaxTechnologyId(), 0);
            EXPECT_EQ(log.Count("config Config/Technology"), 1);
            // A table that cannot be read leaves the game running without technology. A readable
            // table with a broken link ends it, as a later test shows.
            EXPECT_FALSE(Engine::Application::quitRequested());
        })) << text;
    }
}

TEST_F(MgrTechnologyTest, TotalsStopAtTheTopOfTheRange)
{
    WriteAsset(root, "Config/Technology.json", R"({"attrs":[{"id":1,"type":1,"descParams":[2147483647]}],
      "tmpls":[{"attributeId":1},{"attributeId":1}]})");
    // Both entries give the largest int value, so the second addition would overflow if the total
    // did not stop there.
    SaveResearched(2);
    EXPECT_EQ(tech.GetCurrentTotalCount(Tech::TechnologyAttribute::Tp_MaxHp), 2147483647);
}

TEST_F(MgrTechnologyTest, ATemplateNamingAMissingEffectEndsTheGame)
{
    WriteAsset(root, "Config/Technology.json", R"({"attrs":[{"id":1,"type":1}],"tmpls":[{"attributeId":1},{"attributeId":99}]})");
    // Entry 1 is sound, but one broken link drops the whole chain, not just the entry that holds
    // it.
    EXPECT_EQ(tech.MaxTechnologyId(), 0);
    // The entries carry no id here, so the message names the position, 2.
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "TechnologyTemplate 2 attributeId 99 not exist"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

} // namespace

namespace {

// Runs on the demo assets themselves, without the small table above.
class DemoTechnologyTest : public TestSupport::EngineTest {};

TEST_F(DemoTechnologyTest, DemoChainLoadsWithEveryEffectTypeAndItsSkill)
{
    UseAssets(TestSupport::DemoAssetsPath());
    Tech& tech = *Tech::getInstance();
    ASSERT_EQ(tech.MaxTechnologyId(), 7);
    std::set<int> types;
    for (int id = 1; id <= tech.MaxTechnologyId(); ++id) {
        const Tech::TechnologyTemplate* tmpl = tech.GetTechnologyTemplate(id);
        ASSERT_NE(tmpl->attrTmpl, nullptr);
        types.insert(tmpl->attrTmpl->type);
        // Only skill effects name a skill file, so the path is loaded for that type alone.
        if (tmpl->attrTmpl->type == Tech::TechnologyAttribute::Tp_Skill) {
            EXPECT_NE(ResLoader::LoadSkill(tmpl->attrTmpl->skillPath), nullptr);
        }
    }
    // Comparing whole sets catches both a type that is missing from the chain and one outside 0 to
    // 5.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(tech.GetTechnologyTemplate(7)->gameLevel, -1);
    EXPECT_EQ(Utility::TextFormat::ToText(tech.GetTechnologyAttribute(3)->GetDescParam(0)), "3%");
    EXPECT_FALSE(Engine::Application::quitRequested());
}

} // namespace
