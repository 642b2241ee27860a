/*
 * Runs the hero's ranged attack actions on a stepped logic clock and checks what they fire, when,
 * and for how much damage. A typical test places targets, hangs an action on the hero with
 * AddAction, grants buffs with Give, then calls StartScheduler and moves time on with AdvanceTo.
 * Shots made from a recording template end up in Shots(), where start points, counts and damage
 * callbacks can be read. The random choice of the fan and the set-up error of a gun without its
 * bullet are tested by calling the action directly, without the scheduler.
 */
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/attack/LogicPlayerAttackBulletMuzzlePlus.h"
#include "hero/attack/LogicPlayerAttackShotGun.h"
#include "hero/attack/LogicPlayerAttackSpanBullet.h"
#include "hero/attack/PlayerAttackDamage.h"
#include "support/ShotTest.h"

#include "enemy/attack/EnemyAttack.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerInfo.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"

#include <climits>
#include <cmath>

using Engine::Vector3;

namespace {

class BulletAttackTest : public TestSupport::ShotTest {
protected:
    using Damage = Game::LogicPlayerAttack::AttackAction::PlayerAttackDamage;

    void SetUp() override
    {
        ShotTest::SetUp();
        // The last argument is the hero's attack: 10, the damage that the shot and pellet tests
        // below expect per hit.
        hero = &AddHero(1, 1000, 1000, 10);
        Engine::GameObject* muzzleObj = Engine::GameObject::Create("Muzzle");
        muzzleObj->transform()->SetParent(heroes[0]->transform(), false);
        muzzleObj->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
        muzzle = muzzleObj->transform();
        // The actions sit apart from the muzzle: turning to a target must not move it.
        arm = Engine::GameObject::Create("Arm");
        arm->transform()->SetParent(heroes[0]->transform(), false);
    }
    Game::PlayerCtrl& Ctrl() const { return *heroes[0]->GetComponent<Game::PlayerCtrl>(); }
    Game::PlayerBuffs& Buffs() const { return static_cast<Game::PlayerBuffs&>(HeroOwner(0)); }
    // The value comes before the parameter here, while Make takes them the other way round. For
    // Type_DoubleShoot the value is the number of shots and the parameter the delay between them
    // in ms. The buff is kept in _buffs so that a test can remove it later.
    void Give(T type, float value, float param = 0.0f) { _buffs.push_back(Buffs().CreateBuff(Keep(Make(type, param, value)))); }

    // The action on the hero with its gun aimed at enemies, started on the hero's scheduler.
    template <class A>
    A& AddAction(Engine::GameObject* bulletTmpl)
    {
        // The action is complete before it joins attackActions, and tests call this before
        // StartScheduler, whose Init sets up the actions in the list.
        A* act = arm->AddComponent<A>();
        act->muzzle = muzzle;
        act->gun.shootRange = 10.0f;
        act->gun.shootLayer = kEnemyMask;
        act->gun.obstacleLayer = kObstacleMask;
        act->gun.bullet = bulletTmpl;
        Ctrl().logic.attackCtrl.attackActions.emplace_back(act);
        return *act;
    }
    // From T0 on, so that the first tick finds the default interval long past.
    void StartScheduler()
    {
        // The clock is moved first and Init comes second, so this call fires nothing. The first
        // attack falls in the next AdvanceTo(kT0), which tests therefore call with the time
        // already reached; settings changed in between still count for it.
        AdvanceTo(kT0);
        Ctrl().logic.attackCtrl.Init(&Ctrl().logic);
    }
    // A whole number of 17 ms logic frames.
    static constexpr int kT0 = 1020;

    Game::PlayerInfo* hero = nullptr;
    Engine::Transform* muzzle = nullptr;
    Engine::GameObject* arm = nullptr;
    // Buffs in the order Give made them, so back() is the latest one.
    std::vector<Skill::BuffOwner::BuffPtr> _buffs;
};

TEST_F(BulletAttackTest, DamageSnapshotNumbers)
{
    struct Case {
        int attack;
        bool critical;
        int criticalDamage;
        int dmgOther;
        int expected;
    };
    // A critical doubles the damage, and criticalDamage raises the doubled figure in
    // ten-thousandths: 100 * 2 * 1.5 = 300 for 5000. The other-damage share uses the same scale
    // and may be negative: -2000 leaves 80 of 100.
    const Case cases[] = {
        {100, false, 0, 0, 100}, {100, true, 0, 0, 200}, {100, true, 5000, 0, 300}, {100, false, 0, -2000, 80},
    };
    for (const Case& c : cases) {
        Damage d;
        d.attack = c.attack;
        d.isCritical = c.critical;
        d.criticalDamage = c.criticalDamage;
        EXPECT_EQ(d.CaculateRealDamage(nullptr, c.dmgOther), c.expected) << c.attack << " " << c.critical;
    }
    // Without buffs the hero's own numbers; the skill ratio is per mille of the buffed attack.
    hero->attack = 101;
    hero->critical = 1000;
    // A ratio of 250 adds a quarter to the attack: 101 * 1250 / 1000 = 126.25, kept as the whole
    // number 126. The third argument comes back unchanged as damageOther.
    const Damage snap(&Ctrl().logic, 250, 1);
    EXPECT_EQ(snap.attack, 126);
    EXPECT_EQ(snap.damageRatio, 0);
    EXPECT_EQ(snap.damageOther, 1);
    EXPECT_EQ(snap.criticalRatio, 1000);
    EXPECT_TRUE(snap.isCritical);
    EXPECT_EQ(snap.superCriticalRatio, 0);
    EXPECT_FALSE(snap.isSuperCritical);
}

TEST_F(BulletAttackTest, ImmediateShotFliesAndHitsThroughTheDamageEntry)
{
    EnemyAttack& enemy = AddTarget(Vector3(0.0f, 1.0f, 3.0f), 100.0f);
    Game::LogicPlayerAttackBullet& act = AddAction<Game::LogicPlayerAttackBullet>(BulletTemplate(20.0f));
    int attacks = 0;
    act.onAttack.Add([&attacks] { ++attacks; });
    StartScheduler();
    // Same time as in StartScheduler, but now the scheduler has been set up, so the attack happens
    // here.
    AdvanceTo(kT0);
    EXPECT_EQ(attacks, 1);
    // A counted attack earns the hero MP, one point with the action's default setting.
    EXPECT_EQ(hero->mp, 1);
    EXPECT_EQ(Flying().size(), 1u);
    Steps(10);
    // Health starts at 100 and the hero's attack is 10. The bullet has to fly first, so the loss
    // shows only after the steps.
    EXPECT_FLOAT_EQ(enemy.info.health, 90.0f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(act.IsAttackOver());
}

TEST_F(BulletAttackTest, AChainFiresOneShotPerAnimationEventWithItsOffset)
{
    AddTarget(Vector3(0.0f, 1.0f, 4.0f));
    Game::LogicPlayerAttackBullet& act = AddAction<Game::LogicPlayerAttackBullet>(RecordingTemplate());
    act.isUseAnimaEvent = true;
    // Three entries make a chain of three shots. The offset of the first entry is deliberately
    // large: the checks below expect the first shot at the bare muzzle, so a 9 showing up there
    // would be noticed at once.
    act.keepAttackInfo = std::vector<Game::LogicPlayerAttackBullet::BulletKeepAttack>{
        {Vector3(9.0f, 0.0f, 0.0f), false}, {Vector3(1.0f, 0.0f, 0.0f), false}, {Vector3(2.0f, 0.0f, 0.0f), false}};
    // The relay sits on the same object as the action. Both events are registered beforehand with
    // empty callbacks so that Find has entries whose trigger limit can be read.
    Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(arm);
    relay->RegisterEvent("DoAttack", [] {});
    relay->RegisterEvent("AttackEnd", [] {});
    StartScheduler();
    AdvanceTo(kT0);
    // The attack has begun but waits for its animation. The limit is raised to the chain's length
    // so that one event can come through three times.
    EXPECT_EQ(relay->Find("DoAttack")->eventTriggerLimit, 3);
    EXPECT_TRUE(Shots().empty());
    auto& sched = Ctrl().logic.attackCtrl;
    // The animation is played by hand: one "DoAttack" and one "AttackEnd" per shot. The attack
    // must stay open until the third "AttackEnd", which is why IsAttackOver is checked before each
    // pair.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(act.IsAttackOver());
        sched.OnAttackEvent("DoAttack");
        sched.OnAttackEvent("AttackEnd");
    }
    ASSERT_EQ(Shots().size(), 3u);
    const Vector3 base = muzzle->position();
    EXPECT_FLOAT_EQ(Shots()[0].start.x, base.x);
    EXPECT_FLOAT_EQ(Shots()[1].start.x, base.x + 1.0f);
    EXPECT_FLOAT_EQ(Shots()[2].start.x, base.x + 2.0f);
    EXPECT_TRUE(act.IsAttackOver());
    // The raised limits are put back to 1 when the chain ends, so a later plain attack does not
    // inherit them.
    EXPECT_EQ(relay->Find("DoAttack")->eventTriggerLimit, 1);
    EXPECT_EQ(relay->Find("AttackEnd")->eventTriggerLimit, 1);
    // Events after the end are ignored.
    sched.OnAttackEvent("DoAttack");
    EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(BulletAttackTest, DoubleShotRepeatsOnTheLogicClockFromTheMuzzleOfTheMoment)
{
    AddTarget(Vector3(0.0f, 1.0f, 4.0f));
    AddAction<Game::LogicPlayerAttackBullet>(RecordingTemplate());
    // Three shots per attack, 100 ms apart: at kT0, kT0 + 100 and kT0 + 200.
    Give(T::Type_DoubleShoot, 3.0f, 100.0f);
    StartScheduler();
    AdvanceTo(kT0);
    EXPECT_EQ(Shots().size(), 1u);
    // The hero moves between two shots of one attack. The muzzle is its child, so the second shot
    // must start at x = 1; a start point stored with the first shot would give 0.
    heroes[0]->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    AdvanceTo(kT0 + 99);
    EXPECT_EQ(Shots().size(), 1u);
    AdvanceTo(kT0 + 100);
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_FLOAT_EQ(Shots()[1].start.x, 1.0f);
    AdvanceTo(kT0 + 200);
    EXPECT_EQ(Shots().size(), 3u);

    // No shots at all still counts the attack.
    Buffs().RemoveBuff(*_buffs.back());
    // The old buff is removed first so that only this one decides the count. A value of -1 leaves
    // no shot to fire.
    Give(T::Type_DoubleShoot, -1.0f, 100.0f);
    const int mp = hero->mp;
    // Long enough for exactly one more attack, as the single extra MP shows, while the number of
    // shots stays at 3.
    AdvanceTo(kT0 + 1200);
    EXPECT_EQ(Shots().size(), 3u);
    EXPECT_EQ(hero->mp, mp + 1);
}

TEST_F(BulletAttackTest, ExtraMuzzlesFireTogetherAndRepeat)
{
    AddTarget(Vector3(0.0f, 1.0f, 4.0f));
    auto& act = AddAction<Game::LogicPlayerAttackBulletMuzzlePlus>(RecordingTemplate());
    // Extra muzzles left and right of the base one. The base muzzle fires first and these follow
    // in list order, so Shots()[1] starts at -1 and Shots()[2] at 1.
    for (float x : {-1.0f, 1.0f}) {
        Engine::GameObject* extra = Engine::GameObject::Create("Plus");
        extra->transform()->SetParent(heroes[0]->transform(), false);
        extra->transform()->SetLocalPosition(Vector3(x, 0.5f, 0.0f));
        act.muzzlePlus.emplace_back(extra->transform());
    }
    Give(T::Type_DoubleShoot, 2.0f, 50.0f);
    StartScheduler();
    AdvanceTo(kT0);
    ASSERT_EQ(Shots().size(), 3u);
    EXPECT_FLOAT_EQ(Shots()[1].start.x, -1.0f);
    EXPECT_FLOAT_EQ(Shots()[2].start.x, 1.0f);
    AdvanceTo(kT0 + 50);
    // The repeat covers the whole group: 3 muzzles * 2 shots = 6.
    EXPECT_EQ(Shots().size(), 6u);

    // With the base muzzle skipped and the list empty there is nothing to fire from, yet the
    // attack still counts and earns its MP.
    act.skipBaseMuzzle = true;
    act.muzzlePlus.clear();
    const int mp = hero->mp;
    AdvanceTo(kT0 + 1100);
    EXPECT_EQ(Shots().size(), 6u);
    EXPECT_EQ(hero->mp, mp + 1);
}

TEST_F(BulletAttackTest, SpanFanShootsEnemiesInsideTheConeUpToItsLimit)
{
    // Yaws from the muzzle: 20, 44, 46 degrees and one behind.
    AddTarget(Vector3(4.0f * std::sin(0.349066f), 1.0f, 4.0f * std::cos(0.349066f)));
    AddTarget(Vector3(4.0f * std::sin(0.767945f), 1.0f, 4.0f * std::cos(0.767945f)));
    AddTarget(Vector3(4.0f * std::sin(0.802851f), 1.0f, 4.0f * std::cos(0.802851f)));
    AddTarget(Vector3(0.0f, 1.0f, -6.0f));
    auto& act = AddAction<Game::LogicPlayerAttackSpanBullet>(RecordingTemplate());
    // The angle is the full width of the cone, 45 degrees to each side: the enemy at 44 is inside,
    // the one at 46 outside.
    act.spanAngle = 90.0f;
    act.spanLength = 10.0f;
    act.attackInterval = 100;
    StartScheduler();
    AdvanceTo(kT0);
    EXPECT_EQ(Shots().size(), 2u);

    // A width of 45 halves down to 22: only the enemy at 20 degrees.
    act.spanAngle = 45.0f;
    Shots().clear();
    // Attacks start on 17 ms frames, so an interval of 100 is first over after six of them, at 102
    // ms. The later steps use the same spacing.
    AdvanceTo(kT0 + 102);
    EXPECT_EQ(Shots().size(), 1u);

    // A limit below the candidates never takes more than that many.
    act.spanAngle = 90.0f;
    act.attackAmountLimit = 1;
    // The choice among candidates is random, so twenty attacks are tried. The check is for at most
    // one shot, not exactly one, because the rolls may pass over both candidates.
    for (int i = 0; i < 20; ++i) {
        Shots().clear();
        AdvanceTo(kT0 + 204 + i * 102);
        EXPECT_LE(Shots().size(), 1u) << i;
    }
}

TEST_F(BulletAttackTest, OutOfRangeTemplateNumbersSaturateWhereTheyBecomeInts)
{
    AddTarget(Vector3(4.0f * std::sin(0.349066f), 1.0f, 4.0f * std::cos(0.349066f)));
    // This enemy stands behind the hero, so only a cone open all the way round reaches it.
    AddTarget(Vector3(0.0f, 1.0f, -6.0f));
    auto& act = AddAction<Game::LogicPlayerAttackSpanBullet>(RecordingTemplate());
    act.spanLength = 10.0f;
    act.attackInterval = 100;
    StartScheduler();
    const float nan = std::nanf("");
    struct Case {
        float value;
        size_t fanShots;   // a fan as wide as the int range takes every enemy, none below 0
        float ownerAttack; // the attack a sub-buff reads off its creating hero (attack 10)
    };
    // 1e30 is held at the largest int and -1e30 at the smallest, while NaN becomes 0. The largest
    // int, 2147483647, has no exact float and rounds up to 2147483648, hence that expected value.
    const Case cases[] = {{1e30f, 2, 2147483648.0f}, {-1e30f, 0, -2147483648.0f}, {nan, 0, 0.0f}};
    int at = kT0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The angle is read when the fan fires, so it can be changed between attacks of the
        // running scheduler.
        act.spanAngle = c.value;
        Shots().clear();
        AdvanceTo(at);
        at += 102;
        EXPECT_EQ(Shots().size(), c.fanShots);

        EXPECT_FLOAT_EQ(Game::PlayerCtrl::AttackOwnerValue(c.value, 10), c.ownerAttack);
    }

    // A death clip 1e30 s long: the fallback waits as long as an int holds.
    const auto controller = Engine::AnimatorController::FromJson(
        Engine::ParseJson(R"({"clips":[{"name":"dead","length":1e30}]})"), "DeathClip");
    ASSERT_NE(controller, nullptr);
    Engine::Animator* anim = Engine::GameObject::Create("Body")->AddComponent<Engine::Animator>();
    anim->SetController(controller.get());
    EXPECT_EQ(Game::PlayerCtrl::DeathFallbackMs(anim), INT32_MAX);
    // The local handle to the controller ends with this test, while the Body object is not
    // destroyed here, so the animator lets go of it first.
    anim->SetController(nullptr);
}

// Reaches the fan's own shot, to choose among its candidates from a known generator state.
struct SpanShot : Game::LogicPlayerAttackSpanBullet {
    // A protected member may be named only through the derived class, but the pointer has the type
    // of the class that declares it. It can therefore be called on a plain
    // LogicPlayerAttackSpanBullet.
    static auto Shoot() { return &SpanShot::_doGunShoot; }
};

TEST_F(BulletAttackTest, SpanFanTakesACandidateWhenARollOf1To10000FallsBelowTheShareStillNeeded)
{
    AddTarget(Vector3(4.0f * std::sin(0.349066f), 1.0f, 4.0f * std::cos(0.349066f)));
    AddTarget(Vector3(4.0f * std::sin(0.767945f), 1.0f, 4.0f * std::cos(0.767945f)));
    auto& act = AddAction<Game::LogicPlayerAttackSpanBullet>(RecordingTemplate());
    act.spanAngle = 180.0f;
    act.spanLength = 10.0f;
    // One shot for two candidates: the first is needed with a share of 1 in 2, or 5000. If it is
    // skipped, the second has 1 in 1, or 10000.
    act.attackAmountLimit = 1;
    // Seeds whose two rolls skip the first (share 5000) and then take, or skip, the last needed
    // one (share 10000: only a roll of 10000 skips it).
    Game::GameRandom r;
    // Draws the same two numbers as the fan will from the same seed, so the outcome is known
    // before the shot.
    const auto rolls = [&r](uint32_t seed) {
        r.SetRandSeed(seed);
        const int first = r.Range(1, 10000);
        return std::pair{first, r.Range(1, 10000)};
    };
    uint32_t takesLast = 0;
    uint32_t skipsLast = 0;
    // Seed 0 stands for "not found", so the search starts at 1. A skipping seed turns up about
    // once in 20000, as it needs a first roll in the upper half and then exactly 10000; the bound
    // leaves ample room.
    for (uint32_t seed = 1; seed < 5000000 && (takesLast == 0 || skipsLast == 0); ++seed) {
        const auto [first, second] = rolls(seed);
        // A roll must be below the share to take a candidate: 4999 takes the first one, 5000
        // already skips it.
        if (first >= 5000 && second < 10000 && takesLast == 0) {
            takesLast = seed;
        } else if (first >= 5000 && second == 10000 && skipsLast == 0) {
            skipsLast = seed;
        }
    }
    ASSERT_NE(skipsLast, 0u);
    Game::GameRandom& rand = *Game::GameLogicGlobal::getInstance()->rand;
    const Engine::Vector3 at = muzzle->position();
    for (const auto [seed, shots] : {std::pair{takesLast, 1u}, std::pair{skipsLast, 0u}}) {
        Shots().clear();
        // Seeded right before the call, so that the fan's two rolls are the first ones drawn. The
        // scheduler is not started in this test, as its attacks would fire and roll too.
        rand.SetRandSeed(seed);
        (act.*SpanShot::Shoot())(Damage(), at, Engine::Math::Identity(), nullptr);
        EXPECT_EQ(Shots().size(), shots) << seed;
    }
}

TEST_F(BulletAttackTest, ShotgunVolleysRaiseOnAttackEachAndShareOneSnapshot)
{
    EnemyAttack& enemy = AddTarget(Vector3(0.0f, 1.0f, 3.0f), 1000.0f);
    auto& act = *arm->AddComponent<Game::LogicPlayerAttackShotGun>();
    act.muzzle = muzzle;
    act.gun.shootRange = 10.0f;
    act.gun.shootLayer = kEnemyMask;
    act.gun.bulletAmount = 5;
    act.gun.bullet = RecordingTemplate();
    Ctrl().logic.attackCtrl.attackActions.emplace_back(&act);
    // Two volleys, 50 ms apart, of 5 pellets each: 10 recorded shots, but onAttack is raised per
    // volley, so only twice.
    Give(T::Type_DoubleShoot, 2.0f, 50.0f);
    int volleys = 0;
    act.onAttack.Add([&volleys] { ++volleys; });
    StartScheduler();
    AdvanceTo(kT0);
    AdvanceTo(kT0 + 50);
    ASSERT_EQ(Shots().size(), 10u);
    EXPECT_EQ(volleys, 2);
    // Every pellet of both volleys deals the hero's attack.
    for (const auto& s : Shots()) {
        // Recorded pellets hit nothing by themselves. Calling their damage functions by hand deals
        // 10 * 10 = 100 of the enemy's 1000 health.
        s.damageFunc(enemy.gameObject(), 10000.0f, 0, 0);
    }
    EXPECT_FLOAT_EQ(enemy.info.health, 1000.0f - 10.0f * 10.0f);
}

} // namespace

TEST_F(BulletAttackTest, AGunWithoutItsBulletQuitsWhenItsHeroIsSetUp)
{
    struct Case {
        Game::LogicPlayerAttack::AttackAction* action;
        const char* error;
    };
    // Neither gun is given a bullet. The expected text carries the name of the object, "Arm", so
    // that the faulty set-up can be found in a scene.
    const Case cases[] = {
        {arm->AddComponent<Game::LogicPlayerAttackBullet>(), "LogicPlayerAttackBullet Arm gun has no bullet"},
        {arm->AddComponent<Game::LogicPlayerAttackShotGun>(), "LogicPlayerAttackShotGun Arm gun has no bullet"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Init is called directly. Quitting shows only as an exit code here and the loop goes on,
        // so both actions can be tried in one test.
        c.action->Init();
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.error)) << c.error;
        EXPECT_EQ(Engine::Application::exitCode(), 1);
    }
    // With its bullet the same gun is set up without a word.
    log.Clear();
    // AddAction assigns the bullet before Init runs, which is the order the check in Init relies
    // on.
    AddAction<Game::LogicPlayerAttackBullet>(RecordingTemplate()).Init();
    EXPECT_FALSE(log.Contains("gun has no bullet"));
}
