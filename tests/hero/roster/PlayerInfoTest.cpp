#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "framework/config/ResLoader.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "skill/skill/Skill.h"
#include "support/ContentTest.h"

namespace {

class PlayerInfoTest : public TestSupport::ContentTest {
protected:
    PlayerInfoTest() : ContentTest("account") {}

    static int32_t Equip(int32_t tmplId, int32_t quality, int32_t level)
    {
        const auto* tmpl = Game::MgrEquip::getInstance()->GetEquipTemplate(tmplId);
        return Game::MgrEquipData::getInstance()->CreateEquipData(*tmpl, level, quality)->id;
    }
    static std::shared_ptr<Game::ExtraDropTemplate> Leaf(int id, int probability, int type, int paramA)
    {
        auto leaf = std::make_shared<Game::ExtraDropTemplate>();
        leaf->id = id;
        leaf->probability = probability;
        leaf->dropType = type;
        leaf->dropParamA = paramA;
        return leaf;
    }
    static std::vector<std::string> Paths(const std::vector<PlayerManager::SkillPtr>& skills)
    {
        std::vector<std::string> paths;
        for (const auto& skill : skills) {
            paths.push_back(skill->skillPath);
        }
        return paths;
    }
};

TEST_F(PlayerInfoTest, BattleStatsAddEquipmentThenStarAndEquipmentPercentages)
{
    Game::MgrRoot::getInstance()->CostFuncOpend(50); // enhancement open
    Game::PlayerData hero = Game::MgrPlayer::CreatePlayerData(1);
    hero.star = 2; // +10 hp, and the 1000 max-health star percentage
    Game::MgrPlayer::CaculatePlayerData(hero);
    ASSERT_EQ(hero.maxHp, 110);
    // Equipment 1 at quality 2 level 4: attack +24, max-health percentage +1000 (from quality 2).
    // Equipment 2 at quality 1 level 1: attack +10, max health +50.
    hero.equips = std::vector<int32_t>{Equip(1, 2, 4), Equip(2, 1, 1), 0, 999, 0, 0};
    const std::shared_ptr<Game::PlayerInfo> info = Game::PlayerInfo::Create(hero, false);
    EXPECT_EQ(info->attack, 11 + 24 + 10);
    // floor((2000 + 10000) x 160 / 10000)
    EXPECT_EQ(info->maxHp, 192);
    EXPECT_EQ(info->hp, 192);
    EXPECT_EQ(info->GetMaxHp(), 192);
    EXPECT_EQ(info->star, 2);
    EXPECT_EQ(*info->equips, *hero.equips);
    const std::shared_ptr<Game::PlayerInfo> again = Game::PlayerInfo::Create(hero, true);
    EXPECT_EQ(again->instId(), info->instId() + 1);
}

// Heroes left at home bring only their squad-wide star skills, and their supply drops; heroes
// in the squad are not counted twice.
TEST_F(PlayerInfoTest, HeroesOutsideTheSquadBringTeamSkillsAndSupplies)
{
    // Hero 1 uses table 1, the others table 2, whose star-2 row brings a supply of its own.
    WriteTable("Config/Hero", R"({"heroStarUpgrades": [
        {"id": 1, "upgradeInfos": [{"star": 2}, {"star": 3, "starSkills": [
            {"skillType": 1, "skillParam": "Skills/Team"}, {"skillType": 1, "skillParam": "Skills/Own"}]}]},
        {"id": 2, "upgradeInfos": [
            {"star": 2, "starSkills": [{"skillType": 3, "skillSubType": 7, "skillParam": "", "skillValue": 8}]},
            {"star": 3, "starSkills": [
                {"skillType": 1, "skillParam": "Skills/Own"}, {"skillType": 1, "skillParam": "Skills/Team"},
                {"skillType": 1, "skillParam": "Skills/Plain"}]}]}],
      "heros": [
        {"id": 1, "maxHp": 100, "attack": 10, "quality": 1, "initStar": 1, "upgradeStarId": 1},
        {"id": 2, "maxHp": 100, "attack": 10, "quality": 1, "initStar": 1, "upgradeStarId": 2},
        {"id": 3, "maxHp": 100, "attack": 10, "quality": 1, "initStar": 1, "upgradeStarId": 2},
        {"id": 4, "maxHp": 100, "attack": 10, "quality": 1, "initStar": 1, "upgradeStarId": 2}],
      "qualitys": [{"name": "Q1", "colorNum": [0, 0, 0]}]})");
    Game::MgrPlayer* roster = Game::MgrPlayer::getInstance();
    const auto own = [roster](int32_t heroId, int32_t star) {
        Game::PlayerData hero = Game::MgrPlayer::CreatePlayerData(heroId);
        hero.star = star;
        roster->OpenPlayer(hero);
    };
    own(2, 3);
    own(3, 1);
    own(4, 2);
    roster->GetPlayerData(1)->star = 3;
    roster->GetSelectHeroIds() = {1, 0, 0, 0, 0};
    // Template 7 fails its roll but for one draw in 100000000; its supply 8 always falls then.
    Game::ExtraDropContainer& drops = Game::ExtraDropMgr::getInstance()->container();
    drops.SetExtraDropTemplate(Leaf(7, 1, 1, 5));
    drops.SetExtraDropTemplate(Leaf(8, 100000000, 2, 6));

    PlayerManager* squad = PlayerManager::getInstance();
    squad->GatherPlayers();
    // Both of hero 1's ungrouped skills: a group of 0 is no group, whoever brings it.
    ASSERT_EQ(Paths(squad->skills()), (std::vector<std::string>{"Skills/Team@1", "Skills/Own@1"}));
    squad->ClearSkills();
    ASSERT_TRUE(drops.DoDrop(7, nullptr)->empty());

    Game::PlayerInfo::CaculateOutofBattleHeroStarSkill();
    // Hero 1 is in the squad, hero 3 below star 2, hero 4 below star 3: only hero 2's two team skills.
    EXPECT_EQ(Paths(squad->skills()), (std::vector<std::string>{"Skills/Team@2", "Skills/Plain@2"}));
    EXPECT_EQ(*drops.DoDrop(7, nullptr), (std::vector<Game::ExtraDropInstance>{Game::ExtraDropInstance::Create(2, 6, 0, 0)}));
}

// Skill attributes count on extra attributes only, and only from their lowest quality up.
TEST_F(PlayerInfoTest, EquipmentExtraSkillAttributesJoinTheSquad)
{
    WriteTable("Config/EquipAttrs/4", R"({"attrType": 3, "values": [{"quality": 2, "level": 0, "valueStr": "Skills/Team"}]})");
    WriteTable("Config/EquipAttrs/5", R"({"attrType": 3, "values": [{"quality": 1, "level": 0, "valueStr": "Skills/Own"}]})");
    WriteTable("Config/Equips/4", R"({"type": 1, "baseAttrIds": [5], "extraAttrIds": [4],
        "upgradeTmplId": 1, "fuseTmplId": 1, "dismantleTmplId": 1})");
    PlayerManager* squad = PlayerManager::getInstance();
    Game::PlayerData hero = Game::MgrPlayer::CreatePlayerData(2);
    hero.equips = std::vector<int32_t>{Equip(4, 1, 1), 0, 0, 0, 0, 0};
    Game::PlayerInfo::Create(hero, true);
    EXPECT_TRUE(squad->skills().empty());
    hero.equips = std::vector<int32_t>{Equip(4, 2, 1), 0, 0, 0, 0, 0};
    Game::PlayerInfo::Create(hero, true);
    EXPECT_EQ(Paths(squad->skills()), (std::vector<std::string>{"Skills/Team@2"}));
}

TEST_F(PlayerInfoTest, SquadGathersTheTeamOrTheFirstOwnedHero)
{
    Game::MgrPlayer* roster = Game::MgrPlayer::getInstance();
    PlayerManager* squad = PlayerManager::getInstance();
    PlayerManager::Players& alone = squad->GetPlayers();
    ASSERT_EQ(alone.size(), 4u);
    ASSERT_NE(alone[0], nullptr); // nobody selected: hero 1 alone
    EXPECT_EQ(alone[0]->hp, 100);

    roster->OpenPlayer(Game::MgrPlayer::CreatePlayerData(4));
    roster->GetSelectHeroIds() = {4, 3, 0, 0, 0}; // hero 3 is not owned
    squad->GatherPlayers();
    const PlayerManager::Players& team = squad->GetPlayers();
    EXPECT_EQ(team[0], nullptr);
    ASSERT_NE(team[3], nullptr);
    EXPECT_EQ(team[3]->tmplId, 4);

    squad->GatherEmptyPlayers();
    EXPECT_EQ(squad->GetPlayers().size(), 4u);
    EXPECT_EQ(squad->GetPlayers()[3], nullptr);
    auto outside = std::make_shared<Game::PlayerInfo>();
    outside->tmplId = 7;
    squad->AddPlayer(outside); // past the roster: ignored
    squad->AddPlayer(Game::PlayerInfo::Create(*roster->GetPlayerData(1), true));
    EXPECT_NE(squad->GetPlayers()[0], nullptr);
}

} // namespace

namespace {

class PlayerManagerSkillTest : public TestSupport::ContentTest {
protected:
    PlayerManagerSkillTest() : ContentTest("account") {}
};

TEST_F(PlayerManagerSkillTest, SkillGroupsKeepTheirHighestLevelInPlace)
{
    PlayerManager* squad = PlayerManager::getInstance();
    squad->AddSkill(Game::ResLoader::LoadSkill("Skills/G3L1"));
    squad->AddSkill(Game::ResLoader::LoadSkill("Skills/Plain"));
    squad->AddSkill(Game::ResLoader::LoadSkill("Skills/G3L2"));
    ASSERT_EQ(squad->skills().size(), 2u);
    EXPECT_EQ(squad->skills()[0]->skillName(), "G3L2"); // took the old one's place
    EXPECT_EQ(squad->skills()[1]->skillName(), "Plain");
    const std::vector<PlayerManager::SkillPtr> before = squad->skills();
    squad->AddSkill(Game::ResLoader::LoadSkill("Skills/G3L1"));
    EXPECT_TRUE(log.Contains("duplicate AddSkill Skills/G3L1@0 on old group 3 lv 2"));
    // A lower level of a held group changes nothing: the same skills, in the same places.
    EXPECT_EQ(squad->skills(), before);
}

TEST_F(PlayerManagerSkillTest, TemporarySkillsEndTogetherOnThePhysicsStepAfterTheirPause)
{
    PlayerManager* squad = PlayerManager::getInstance();
    Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
    run.timeCount = 0;
    squad->AddSkill(Game::ResLoader::LoadSkill("Skills/G3L1"));
    squad->AddTempSkill(Game::ResLoader::LoadSkill("Skills/G3L2"));
    squad->SetTempSkillEndTime(1000);
    // A stage ends meanwhile: its logic timers go, the countdown does not.
    run.timer.ClearOnSceneUnload();
    run.timeCount = 500;
    Frames(3);
    squad->SetLockTempSkillEndTime(true);
    run.timeCount = 2000;
    Frames(3);
    squad->SetLockTempSkillEndTime(false);
    EXPECT_EQ(squad->tempSkillEndTime(), 2500); // the paused 1500 ms added
    run.timeCount = 2499;
    Frames(3);
    EXPECT_EQ(squad->tempSkills().size(), 1u);
    run.timeCount = 2500;
    Frames(3);
    EXPECT_TRUE(squad->tempSkills().empty());
}

} // namespace
