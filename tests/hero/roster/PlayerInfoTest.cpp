#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "framework/config/ResLoader.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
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
    squad->AddSkill(Game::ResLoader::LoadSkill("Skills/G3L1"));
    EXPECT_TRUE(log.Contains("duplicate AddSkill Skills/G3L1@0 on old group 3 lv 2"));
    EXPECT_EQ(squad->skills().size(), 2u);
    squad->caculateRealSkillGrp();
    EXPECT_EQ(squad->skills()[0]->skillName(), "G3L2");
}

} // namespace
