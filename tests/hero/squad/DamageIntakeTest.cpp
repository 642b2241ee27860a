/*
 * Drives damage and healing through the static entry points of PlayerController and checks what
 * reaches a hero's hp, buffs and place in the squad. Each test adds heroes with AddHero, hits or
 * heals them through the matching entry in heroes, then reads the result from the PlayerInfo
 * reference it kept. The squad and the run state in GameLogicGlobal are singletons shared by the
 * heroes of a test, so counters are compared with a value read just before the hit. Hero order in
 * heroes matters, because helpers such as HeroOwner address a hero by index.
 */
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"
#include "hero/move/PlayerRun.h"
#include "hero/roster/PlayerManager.h"
#include "skill/skill/Skill.h"
#include "support/BuffTest.h"

#include <vector>

using namespace Engine;

namespace {

class DamageIntakeTest : public TestSupport::BuffTest {
protected:
    PlayerController& squad() const { return *PlayerController::getInstance(); }
    // The downcast is unchecked: it relies on the buff owner of a hero being a PlayerBuffs. The
    // index is the hero's position in heroes, not its template id.
    Game::PlayerBuffs& Buffs(int index) const { return static_cast<Game::PlayerBuffs&>(HeroOwner(index)); }
};

TEST_F(DamageIntakeTest, ShieldAndReductionsInOrder)
{
    struct Case {
        float shield;
        float damage;
        int hpLost;
        float shieldLeft;
    };
    const Case cases[] = {
        {30.0f, 100.0f, 70, 0.0f},
        {150.0f, 100.0f, 0, 50.0f},
        {0.0f, 0.9f, 0, 0.0f}, // truncated to nothing before any reduction
    };
    for (const Case& c : cases) {
        // A fresh hero per case keeps damage from adding up across cases. It is the newest entry,
        // hence size() - 1 for its buffs and heroes.back() for the hit.
        Game::PlayerInfo& hero = AddHero(1, 1000, 1000);
        Buffs(static_cast<int>(heroes.size()) - 1).SetBuffParam(T::Type_Protect, c.shield);
        // The count runs on across the cases, so the difference is what tells: a hit the shield
        // swallows whole, 150 against 100, adds nothing, while 100 against a shield of 30 costs 70
        // hp and adds one.
        const int hurtBefore = squad().GetPlayerHurtCount();
        PlayerController::OnPlayerDamageNear(heroes.back(), c.damage, 100000, 0);
        EXPECT_EQ(1000 - hero.hp, c.hpLost) << c.damage;
        EXPECT_FLOAT_EQ(Buffs(static_cast<int>(heroes.size()) - 1).GetBuffParam(T::Type_Protect, 0.0f), c.shieldLeft);
        EXPECT_EQ(squad().GetPlayerHurtCount() - hurtBefore, c.hpLost > 0 ? 1 : 0);
    }

    // DamageReduce 0.8 then the near-class reduction 0.5: int(0.8 x 101) = 80, int(0.5 x 80) = 40.
    Game::PlayerInfo& hero = AddHero(2, 1000, 1000);
    Skill::BuffOwner& owner = HeroOwner(static_cast<int>(heroes.size()) - 1);
    auto a = owner.CreateBuff(Keep(Make(T::Type_DamageReduce, 0, 0.8f)));
    auto b = owner.CreateBuff(Keep(Make(T::Type_DamageReduceToNear, 0, 0.5f)));
    PlayerController::OnPlayerDamageNear(heroes.back(), 101.0f, 100000, 0);
    EXPECT_EQ(hero.hp, 960);
}

TEST_F(DamageIntakeTest, DodgeRollsRepeatFromTheSeedAndSharingGoesToTheWeakest)
{
    // Reseeding and adding an untouched hero gives both calls the same start. The hp after each
    // hit is recorded, so two runs compare equal only if the same hits were dodged in the same
    // places.
    auto run = [this] {
        Game::GameLogicGlobal::getInstance()->rand->SetRandSeed(777);
        Game::PlayerInfo& hero = AddHero(1, 100000, 100000);
        hero.dodge = 5000;
        std::vector<int> hp;
        for (int i = 0; i < 20; ++i) {
            PlayerController::OnPlayerDamage(heroes.back(), 10.0f, 0, 0);
            hp.push_back(hero.hp);
        }
        return hp;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Twenty hits of 10 take 200 at most, so ending above 99800 needs at least one dodge and
    // ending below 100000 at least one landed hit.
    EXPECT_GT(first.back(), 100000 - 200); // some dodged
    EXPECT_LT(first.back(), 100000);       // some landed

    // Sharing always: the hit goes whole to the weakest other hero and cannot be dodged there.
    Game::PlayerInfo& giver = AddHero(1, 500, 500);
    // Kept as an index because two more heroes are added before the hit, after which heroes.back()
    // is no longer the giver.
    const int giverIndex = static_cast<int>(heroes.size()) - 1;
    Game::PlayerInfo& strong = AddHero(2, 900, 1000);
    // The heroes left from the two runs are still there with nearly 100000 hp, so 300 is the
    // lowest. The full 50 lands here: 300 - 50 = 250.
    Game::PlayerInfo& weak = AddHero(3, 300, 1000);
    weak.dodge = 10000;
    Buffs(giverIndex).SetBuffParam(T::Type_DamageLink, 1.0f);
    PlayerController::OnPlayerDamageTouch(heroes[static_cast<size_t>(giverIndex)], 50.0f, 100000, 0);
    EXPECT_EQ(giver.hp, 500);
    EXPECT_EQ(strong.hp, 900);
    EXPECT_EQ(weak.hp, 250);
}

TEST_F(DamageIntakeTest, HealCapsAndDeathLeavesTheSquadAndCleansUp)
{
    Game::PlayerInfo& a = AddHero(1, 50, 100);
    Game::PlayerInfo& b = AddHero(2, 100, 100);
    PlayerController::OnPlayerRecover(heroes[0], 500.0f);
    EXPECT_EQ(a.hp, 100);

    // Gives the dying hero a buff, so the empty buff map at the end shows a real clean-up.
    auto haste = HeroOwner(1).CreateBuff(Keep(Make(T::Type_MoveSpeed, 0, 1.5f)));
    // The hero about to die is made the lead, otherwise its death would not have to hand the lead
    // on.
    squad().assemblePlayer = heroes[1];
    const int deaths = Game::GameLogicGlobal::getInstance()->heroDeadCount;
    PlayerController::OnPlayerDamage(heroes[1], 1000.0f, 100000, 0);
    EXPECT_LE(b.hp, 0);
    ASSERT_EQ(squad().activePlayers.size(), 1u);
    EXPECT_EQ(squad().activePlayers[0].get(), heroes[0]);
    EXPECT_EQ(squad().assemblePlayer.get(), heroes[0]); // the lead passes on
    EXPECT_EQ(Game::GameLogicGlobal::getInstance()->heroDeadCount, deaths + 1);
    PlayerController::OnPlayerRecover(heroes[1], 50.0f);
    EXPECT_LE(b.hp, 0); // the dead are not healed

    // The death animation's event never comes: the fallback still clears the hero's buffs, once.
    auto* ctrl = heroes[1]->GetComponent<Game::PlayerCtrl>();
    EXPECT_FALSE(ctrl->deadTimeDone());
    AdvanceTo(Now() + 5000);
    EXPECT_TRUE(ctrl->deadTimeDone());
    EXPECT_TRUE(HeroOwner(1).GetBuffMap().empty());
}

TEST_F(DamageIntakeTest, ASkillWhoseBuffKillsReachesEveryHeroOnce)
{
    std::vector<Game::PlayerInfo*> team;
    for (int id = 1; id <= 3; ++id) {
        team.push_back(&AddHero(id, 100, 100));
    }
    Skill::SkillTemplate tmpl;
    tmpl.buffs.push_back(Make(T::Type_Health, 0, -60.0f));
    const auto skill = std::make_shared<Skill::Skill>(tmpl);
    // The first application leaves every hero at 40; the second kills each in turn.
    PlayerManager::DoSkillAdd(skill);
    for (const Game::PlayerInfo* info : team) {
        EXPECT_EQ(info->hp, 40) << info->tmplId;
    }
    // Removing the skill does not give the hp back. If it did, the second application would leave
    // the heroes at 40 again instead of 40 - 60 = -20.
    PlayerManager::DoSkillRemove(skill);
    // Each death takes a hero out of activePlayers while the skill is still being applied to the
    // team, so the walk over the heroes must neither skip nor repeat one when the list shrinks.
    PlayerManager::DoSkillAdd(skill);
    for (const Game::PlayerInfo* info : team) {
        EXPECT_LE(info->hp, 0) << info->tmplId;
    }
    EXPECT_TRUE(squad().activePlayers.empty());
}

TEST_F(DamageIntakeTest, AtTheLeadsDeathARegroupingHeroIsNotPickedToLead)
{
    for (int id = 1; id <= 3; ++id) {
        AddHero(id, 100, 100);
    }
    // The first hero is the one regrouping, so simply taking the first survivor would pick the
    // wrong lead.
    heroes[0]->AddComponent<PlayerRun>()->onInitAssemble = true;
    heroes[1]->AddComponent<PlayerRun>();
    squad().isMoving = false;
    squad().assemblePlayer = heroes[2];
    PlayerController::OnPlayerDamage(heroes[2], 1000.0f, 100000, 0);
    EXPECT_EQ(squad().assemblePlayer.get(), heroes[1]);
    // With every hero left regrouping, none leads.
    heroes[1]->GetComponent<PlayerRun>()->onInitAssemble = true;
    // The survivor is heroes[0], whose flag has been set since the start of the test, so no
    // candidate is left.
    PlayerController::OnPlayerDamage(heroes[1], 1000.0f, 100000, 0);
    EXPECT_EQ(squad().assemblePlayer.get(), nullptr);
}

} // namespace
