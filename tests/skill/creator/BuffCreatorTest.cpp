/*
 * Runs the buffs that create other buffs: on a trigger such as a kill or a hit, at a regular
 * interval, or by checking the team again and again. Each test puts a creator on an owner, raises
 * a trigger or moves the logic clock, and then looks for the sub-buff on the owners that should or
 * should not have it. Chance, cool-downs and shared timers live outside the single buff, in the
 * global random source, under keys and in a static map, so the tests seed, wait out or reset them.
 */
#include "battle/logic/LogicMgr.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/creator/BuffCreateSub.h"
#include "skill/creator/BuffCreateSubRegularTime.h"
#include "skill/global/BuffGlobalValueMgr.h"
#include "support/BuffTest.h"

#include <cmath>
#include <vector>

namespace {

using TestSupport::BuffTest;
using Skill::BuffOwner;

class BuffCreatorTest : public BuffTest {
protected:
    // A creator of `type` whose one sub-template is a timed Damage buff.
    Tmpl& Creator(T type, int probability, int coolKey, int coolTime, float param = 0, float value = 0)
    {
        // A probability of 0 creates without a draw, and a cool-down key and time of 0 mean no
        // cool-down; most tests here pass zeros to get a creator that fires on each trigger.
        Tmpl& t = Keep(Make(type, param, value));
        t.subCreateProbability = probability;
        t.triggerColdTimeKey = coolKey;
        t.triggerColdTimeValue = coolTime;
        t.subs.push_back(Make<Sub>(T::Type_Damage, 0, 1.2f, 2000));
        return t;
    }
    // Reads with the neutral default 1, so the 1.2 of the sub-template is told apart from no buff.
    static bool Damaged(const BuffOwner& o) { return o.GetBuffValue(T::Type_Damage, 1.0f) != 1.0f; }
    // The state of the shared random source. Equal values before and after a call show that the
    // call drew nothing.
    static uint32_t Seed() { return Game::GameLogicGlobal::getInstance()->rand->randSeed(); }
};

TEST_F(BuffCreatorTest, AKillCreatorFiresUnderItsCoolDownAndChanceTheSameWayFromTheSameSeed)
{
    AddHero(1, 1000, 1000);
    BuffOwner& hero = HeroOwner(0);
    BuffOwner killed;
    hero.CreateBuff(Creator(T::Type_BuffAtKillToSelf, 5000, 3, 1000));

    const auto run = [&](uint32_t seed) {
        Game::GameLogicGlobal::getInstance()->rand->SetRandSeed(seed);
        std::vector<int> created;
        const int start = Now();
        for (int i = 0; i < 24; ++i) {
            AdvanceTo(start + i * 600);
            // Read after the clock has moved, so sub-buffs that ran out in between are already
            // gone and the difference counts only what this kill made.
            const size_t before = hero.GetBuffMap().size();
            hero.OnTriggerTime(Time::Time_Kill, &killed);
            created.push_back(static_cast<int>(hero.GetBuffMap().size() - before));
        }
        // The last kill is at 23 * 600 = 13800 and its buff lasts 2000, so by 30000 neither a buff
        // nor the cool-down reaches into the next run.
        AdvanceTo(start + 30000);
        return created;
    };
    const std::vector<int> first = run(777);
    EXPECT_EQ(first, run(777));
    // Kills 600 ms apart: only every second one is out of the 1000 ms cool-down, and about half
    // of those pass the chance.
    int made = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        if (i % 2 == 1) {
            // This must hold after an even kill that failed its chance as well, so the cool-down
            // may not wait for a successful creation.
            EXPECT_EQ(first[i], 0) << i;
        }
        made += first[i];
    }
    // Twelve kills are out of the cool-down and about half of them should pass, so the bounds of 3
    // to 9 leave room around 6.
    EXPECT_GT(made, 2);
    EXPECT_LT(made, 10);

    // A chance of 0 always creates and draws nothing.
    BuffOwner plain;
    plain.CreateBuff(Creator(T::Type_BuffAtKillToSelf, 0, 0, 0));
    const uint32_t seed = Seed();
    plain.OnTriggerTime(Time::Time_Kill, &killed);
    EXPECT_TRUE(Damaged(plain));
    EXPECT_EQ(Seed(), seed);
}

TEST_F(BuffCreatorTest, ATeamCreatorWithACoolDownServesTheFirstHeroOnly)
{
    for (int id = 1; id <= 3; ++id) {
        AddHero(id, 1000, 1000);
    }
    // The creator sits on the second hero, so the checks tell the first hero of the team from the
    // creator's own. The first creation uses up the cool-down, and the creator's hero gets nothing
    // itself.
    HeroOwner(1).CreateBuff(Creator(T::Type_BuffAtAttackToTeamAll, 0, 4, 1000));
    HeroOwner(1).OnTriggerTime(Time::Time_Attack, &HeroOwner(1));
    EXPECT_TRUE(Damaged(HeroOwner(0)));
    EXPECT_FALSE(Damaged(HeroOwner(1)));
    EXPECT_FALSE(Damaged(HeroOwner(2)));

    // Without one, every hero; the weakest and the target iterators pick one.
    BuffOwner enemy;
    HeroOwner(2).CreateBuff(Creator(T::Type_BuffAtDamageToTarget, 0, 0, 0));
    // The second argument is the owner at the other end of the event, and the target creator puts
    // its buff there and not on its own hero.
    HeroOwner(2).OnTriggerTime(Time::Time_Damage, &enemy);
    EXPECT_TRUE(Damaged(enemy));
    EXPECT_FALSE(Damaged(HeroOwner(2)));
}

TEST_F(BuffCreatorTest, TimedCreatorsOfOneKeyShareOneTimerUntilTheLastEnds)
{
    AddHero(1, 1000, 1000);
    BuffOwner& hero = HeroOwner(0);
    // Starting the battle logic forgets the shared timers, so it has to come before the first
    // creator.
    Game::LogicMgr::getInstance()->DoLogicBegan();
    Tmpl& team = Creator(T::Type_BuffTeam, 0, 3, 5000);
    // A life of 100 ms lets each sub-buff end well before the next firing, so every firing shows
    // up as a fresh rise in the count.
    team.subs[0].lastTime = 100;
    auto a = hero.CreateBuff(team);
    AdvanceTo(2000);
    // Joins the timer that the first creator started at 0. With a timer of its own it would fire
    // at 7000 and not at 5000.
    auto b = hero.CreateBuff(team);
    const auto counts = [&] {
        std::vector<int> made;
        for (const int t : {4999, 5000, 9999, 10000}) {
            // Here the size is read before the clock moves, so the difference also includes buffs
            // that end on the way. It can be negative, hence the signed casts.
            const size_t before = hero.GetBuffMap().size();
            AdvanceTo(t);
            made.push_back(static_cast<int>(hero.GetBuffMap().size()) - static_cast<int>(before));
        }
        return made;
    };
    // Both fire at 5000 and 10000 (each making one Damage buff that ends 100 ms later).
    EXPECT_EQ(counts(), (std::vector<int>{0, 2, -2, 2}));
    for (const auto& bf : {a, b}) {
        hero.RemoveBuff(*bf);
        bf->UnInitialize();
    }
    EXPECT_TRUE(Skill::BuffCreateSubRegularTime::_getCreateTimerRefMap().empty());
    AdvanceTo(12000);
    // The old timer went with its last creator, so a new one starts now: 12000 + 5000 = 17000, not
    // the 15000 of the old rhythm.
    const auto c = hero.CreateBuff(team);
    AdvanceTo(16999);
    EXPECT_FALSE(Damaged(hero));
    AdvanceTo(17000);
    EXPECT_TRUE(Damaged(hero));
    // A new battle logic forgets the shared timers; the running one goes on for its creator.
    Game::LogicMgr::getInstance()->DoLogicBegan();
    EXPECT_TRUE(Skill::BuffCreateSubRegularTime::_getCreateTimerRefMap().empty());
    // The buff made at 17000 ended at 17100, so damage at 22000 can only come from another firing.
    AdvanceTo(22000);
    EXPECT_TRUE(Damaged(hero));
}

TEST_F(BuffCreatorTest, KeepCreateServesEachHeroOnceAndStopsWithItsHero)
{
    for (int id = 1; id <= 3; ++id) {
        AddHero(id, 1000, 1000);
    }
    Tmpl& keep = Creator(T::Type_KeepCreateBuffToTeamAll, 0, 0, 0);
    // Without an end time the sub-buffs stay, so a later value of 1.2 is still the first one.
    keep.subs[0].lastTime = 0;
    HeroOwner(0).CreateBuff(keep);
    AdvanceTo(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(HeroOwner(i).GetBuffValue(T::Type_Damage, 1.0f), 1.2f) << i;
    }
    AddHero(4, 1000, 1000);
    // A hero who joins after the first check is served at the next one, 500 ms on, and not on
    // joining.
    AdvanceTo(499);
    EXPECT_FALSE(Damaged(HeroOwner(3)));
    AdvanceTo(500);
    EXPECT_FLOAT_EQ(HeroOwner(3).GetBuffValue(T::Type_Damage, 1.0f), 1.2f);
    // A second buff on the same hero would change this value.
    EXPECT_FLOAT_EQ(HeroOwner(0).GetBuffValue(T::Type_Damage, 1.0f), 1.2f); // once each

    // The hero's object gone (a stage change rebuilds it): the check stops for good.
    Engine::Destroy(heroes[0]);
    // One engine frame lets the destruction take effect before the next hero joins and the clock
    // moves on.
    Frames(1);
    AddHero(5, 1000, 1000);
    AdvanceTo(5000);
    EXPECT_FALSE(Damaged(HeroOwner(4)));
}

TEST_F(BuffCreatorTest, SubBuffNumbersComeFromTheCreatingOwnerForThatCreationOnly)
{
    BuffOwner owner;
    // Stands for the creating owner's numbers: 2000 for type 2 and 0 for the rest. The target gets
    // no such function, so a number read from the target could not give the expected results.
    owner.caculateOwnerValue = [](int type, int) { return type == 2 ? 2000.0f : 0.0f; };
    Skill::BuffGlobalValueMgr::getInstance()->ChangeEffectValue(7, 0.4f);
    using Calc = Tmpl::BuffCaculateTypeDef;
    // One template serves all the cases; its own 5.0 and 3000 are what a computed 0 falls back to.
    Leaf& sub = Keep(Make<Leaf>(T::Type_Critical, 0, 5.0f, 3000));
    struct Case {
        Calc valueType;
        float valueParam;
        Calc lastType;
        float lastParam;
        float value;
        int end;
    };
    // A share of the owner's number is param times 2000: 0.1 gives the value 200 and 0.5 a life of
    // 1000 ms. For global values the param is the key, so 7 reads the 0.4 stored above as it is,
    // and 8 holds nothing.
    const Case cases[] = {
        {Calc::Type_MaxHp, 0.1f, Calc::Type_None, 0, 200.0f, 3000},
        {Calc::Type_GlobalValue, 7, Calc::Type_None, 0, 0.4f, 3000},
        {Calc::Type_GlobalValue, 8, Calc::Type_None, 0, 5.0f, 3000}, // 0: the template's own
        // Global value keys out of the int range saturate to keys that hold nothing.
        {Calc::Type_GlobalValue, 1e30f, Calc::Type_None, 0, 5.0f, 3000},
        {Calc::Type_GlobalValue, -1e30f, Calc::Type_None, 0, 5.0f, 3000},
        {Calc::Type_GlobalValue, std::nanf(""), Calc::Type_None, 0, 5.0f, 3000},
        {Calc::Type_None, 0, Calc::Type_MaxHp, 0.0003f, 5.0f, 3000}, // 0.6 ms truncates to 0
        {Calc::Type_None, 0, Calc::Type_MaxHp, 0.5f, 5.0f, 1000},
    };
    for (const Case& c : cases) {
        sub.caculateValueType = c.valueType;
        sub.caculateValueParam = c.valueParam;
        sub.caculateLastTimeType = c.lastType;
        sub.caculateLastTimeParam = c.lastParam;
        BuffOwner target;
        const int start = Now();
        auto bf = Skill::BuffCreateSub::CreateSubBuff(owner, sub, target, nullptr, nullptr);
        ASSERT_NE(bf, nullptr);
        EXPECT_FLOAT_EQ(bf->value, c.value);
        // The computed number belongs to the new buff alone. Written into the shared template, it
        // would leak into the next creation.
        EXPECT_FLOAT_EQ(sub.value, 5.0f);
        AdvanceTo(start + c.end - 1);
        EXPECT_FALSE(bf->IsEnded());
        AdvanceTo(start + c.end);
        EXPECT_TRUE(bf->IsEnded());
    }
}

TEST_F(BuffCreatorTest, APlainSubBuffKeepsItsTemplateAfterItsHeldCreatorEnds)
{
    AddHero(1, 1000, 1000);
    BuffOwner& hero = HeroOwner(0);
    BuffOwner enemy;
    // A copy with its own list of subs, held by nothing but this pointer, unlike the template that
    // the fixture keeps.
    auto held = std::make_shared<const Tmpl>(Creator(T::Type_BuffAtDamageToTarget, 0, 0, 0));
    auto creator = hero.CreateBuff(*held);
    ASSERT_NE(creator, nullptr);
    // The creator now shares in its template, so the reset that follows does not free it.
    creator->HoldTmpl(held);
    held.reset();
    hero.OnTriggerTime(Time::Time_Damage, &enemy);
    ASSERT_EQ(enemy.GetBuffMap().size(), 1u);
    hero.RemoveBuff(*creator);
    creator->UnInitialize();
    // Drops the test's last share in the creator. From here on the enemy's buff has to keep its
    // template alive by itself.
    creator.reset();
    const auto& sub = *enemy.GetBuffMap().begin()->second;
    // Reads through the template, which is where a buff left without it would show.
    EXPECT_FLOAT_EQ(sub.getBuffTmpl().value, 1.2f);
    AdvanceTo(Now() + 2000);
    EXPECT_FALSE(Damaged(enemy));
}

// A hit makes the creator hurt its own hero, and that hurt must not raise the creator again. Large
// and small health, with and without a cool-down, all have to lose the same amount from the first
// hit.
TEST_F(BuffCreatorTest, AWhenHurtCreatorWhoseSubBuffHurtsItsHeroRunsOncePerHit)
{
    struct Case {
        int hp;
        int coolKey;
        int coolTime;
    };
    // Without the cool-down started first, each created hurt raised the creator again: a deep
    // stack, and the small hero died of one hit of 1.
    const Case cases[] = {{200000, 11, 1000}, {500, 12, 1000}, {500, 0, 0}, {200000, 0, 0}};
    for (const Case& c : cases) {
        Game::PlayerInfo& hero = AddHero(1, c.hp, c.hp);
        Tmpl& hurt = Creator(T::Type_BuffAtBeDamageToSelf, 0, c.coolKey, c.coolTime);
        hurt.subs[0] = Make<Sub>(T::Type_Health, 0, -10.0f);
        // Heroes pile up over the cases, so the new one is always the last in the list.
        HeroOwner(static_cast<int>(heroes.size()) - 1).CreateBuff(hurt);
        PlayerController::OnPlayerDamage(heroes.back(), 1.0f, 0, 0);
        // The hit takes 1 and the one sub-buff it creates takes 10, so 500 becomes 489.
        EXPECT_EQ(hero.hp, c.hp - 11) << c.hp << " cool " << c.coolTime;
        // A second hit inside the cool-down creates nothing; without one it creates again.
        PlayerController::OnPlayerDamage(heroes.back(), 1.0f, 0, 0);
        // Inside the cool-down the second hit costs only its own 1, 12 in all; without one it
        // costs 11 again, 22 in all.
        EXPECT_EQ(hero.hp, c.hp - (c.coolTime > 0 ? 12 : 22)) << c.hp << " cool " << c.coolTime;
    }
}

} // namespace
