/*
 * Covers buffs that act at the moment of creation: CreateBuff returns null for them, and the
 * result shows in health or in the buffs they create. One test applies a health template to a hero
 * and an enemy, the other spreads a sub-buff over the squad or gives it to the owner alone.
 */
#include "enemy/attack/EnemyAttack.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerInfo.h"
#include "support/BuffTest.h"

namespace {

using TestSupport::BuffTest;
using Skill::BuffOwner;

class BuffInstantActionTest : public BuffTest {};

TEST_F(BuffInstantActionTest, HealthActionsHealHeroesAndHurtEnemiesByAmountAndShare)
{
    struct Case {
        float value;
        float param;
        int heroHp;
        float enemyHealth;
    };
    // Hero 2000 of 3000, enemy of 2000: flat amount first, then the share of the maximum.
    const Case cases[] = {
        {-50, -1000, 2000 - 50 - 300, 2000 - 50 - 200},
        {50, 1000, 2000 + 50 + 300, 2000},
    };
    for (const Case& c : cases) {
        // Each case adds its own hero and enemy, so no health carries over.
        Game::PlayerInfo& hero = AddHero(static_cast<int>(heroes.size()) + 1, 2000, 3000);
        EnemyAttack& enemy = AddEnemy(2000.0f);
        // The parameter counts in ten-thousandths of the maximum: -1000 takes 3000 / 10 = 300 from
        // the hero and 200 from the enemy, on top of the flat 50.
        Tmpl& t = Keep(Make(T::Type_Health, c.param, c.value));
        EXPECT_EQ(HeroOwner(static_cast<int>(heroes.size()) - 1).CreateBuff(t), nullptr);
        EXPECT_EQ(enemy.buffOwner->CreateBuff(t), nullptr);
        EXPECT_EQ(hero.hp, c.heroHp) << c.value;
        EXPECT_FLOAT_EQ(enemy.info.health, c.enemyHealth) << c.value;
    }
}

TEST_F(BuffInstantActionTest, OneTimeCreationsServeTheWholeSquadOrTheOwner)
{
    for (int id = 1; id <= 3; ++id) {
        AddHero(id, 1000, 1000);
    }
    Tmpl& team = Keep(Make(T::Type_CreateBuffToTeamAll, 0, 0));
    team.subs.push_back(Make<Sub>(T::Type_Dodge, 0, 300));
    // A draw would move the seed, so an equal seed afterwards shows that none was made.
    const uint32_t seed = Game::GameLogicGlobal::getInstance()->rand->randSeed();
    EXPECT_EQ(HeroOwner(0).CreateBuff(team), nullptr);
    EXPECT_EQ(Game::GameLogicGlobal::getInstance()->rand->randSeed(), seed); // chance 0: no draw
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(HeroOwner(i).GetBuffValue(T::Type_Dodge, 0.0f), 300.0f) << i;
    }
    Tmpl& self = Keep(Make(T::Type_CreateBuffToSelf, 0, 0));
    self.subs.push_back(Make<Sub>(T::Type_Dodge, 0, 100));
    HeroOwner(1).CreateBuff(self);
    // Dodge adds up: 300 from the team buff plus 100 of its own, while the neighbour keeps 300.
    EXPECT_FLOAT_EQ(HeroOwner(1).GetBuffValue(T::Type_Dodge, 0.0f), 400.0f);
    EXPECT_FLOAT_EQ(HeroOwner(2).GetBuffValue(T::Type_Dodge, 0.0f), 300.0f);
}

} // namespace
