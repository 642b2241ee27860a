/*
 * Follows an ordinary melee monster through its life: warning, attack series and wait, being
 * stopped by a hurt, death, and the clamping of its template numbers. Monster builds the full set
 * of components with short clips whose events drive the brain, so hits and the removal of the body
 * come from clip time and not from direct calls. The tests run frames and watch the hero's hp, the
 * brain's status, the animator's flags and the log.
 */
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/move/EnemyRun.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/target/EnemyTarget.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/pathfinding/PathSeeker.h"
#include "hero/roster/PlayerInfo.h"
#include "support/BuffTest.h"

#include <limits>
#include <vector>

namespace {

class EnemyAttackTest : public TestSupport::BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        registry = Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
    }

    // Clips play at 30 frames a second, so 30 frames last one second and an event at frame 15
    // comes after half a second.
    static Engine::InstancingClip Clip(const std::string& name, int frames, bool loop,
        std::vector<Engine::InstancingEvent> events = {})
    {
        Engine::InstancingClip clip;
        clip.name = name;
        clip.frameCount = frames;
        clip.frameRate = 30;
        clip.loop = loop;
        clip.events = std::move(events);
        return clip;
    }

    // A monster as the templates build it: root with path seeker and agent, body with the
    // chooser, animator, movement and brain; its attack clip hits at half time and ends at 1 s.
    EnemyAttack* Monster(const Engine::Vector3& at)
    {
        Engine::GameObject* root = Engine::GameObject::Create("Walker");
        root->transform()->SetPosition(at);
        root->AddComponent<Engine::PathSeeker>();
        root->AddComponent<Engine::AvoidanceAgent>();
        Engine::GameObject* body = Engine::GameObject::Create("WalkerBody");
        // The body sleeps while its components are added and wakes with all of them present, so
        // they can find each other whatever the order of adding.
        body->SetActive(false);
        body->transform()->SetParent(root->transform());
        Engine::AnimationInstancing* clips = body->AddComponent<Engine::AnimationInstancing>();
        // The attack and death clips do not loop, and their events carry the brain onward:
        // OnAttackTime deals the hit, OnAttackEnd closes the attack, and OnDeadTime at frame 29
        // starts the removal of the body.
        clips->clips = {Clip("idle01", 30, true), Clip("walk01", 30, true), Clip("run01", 30, true),
            Clip("fight01", 30, false, {{15, "OnAttackTime", {}}, {29, "OnAttackEnd", {}}}),
            Clip("dead01", 30, false, {{29, "OnDeadTime", {}}})};
        body->AddComponent<EnemyTarget>();
        body->AddComponent<EnemyAnimator>();
        body->AddComponent<EnemyRun>();
        EnemyAttack* brain = body->AddComponent<EnemyAttack>();
        brain->attackRadis = 1.0f;
        // The tests rely on this number: a hit has to take exactly 10 from the hero.
        brain->info.hitDamage = 10.0f;
        body->SetActive(true);
        // Registered after the body is awake; damage sent through the registry reaches the monster
        // by its root object.
        registry->OnEnemyAppear(root, 0);
        return brain;
    }

    EnemyController* registry = nullptr;
};

// Times the hits of a series of two with a wait of 2 s behind it. The first two hits belong to one
// series and the third opens the next, so the gap before it has to hold the wait as well.
TEST_F(EnemyAttackTest, WarnedSeriesThenWaitHitsTheHeroThroughItsDamageEntry)
{
    Game::PlayerInfo& hero = AddHero(1, 1000, 1000);
    heroes.back()->transform()->SetPosition(Engine::Vector3(0.5f, 0.0f, 0.0f));
    EnemyAttack* brain = Monster(Engine::Vector3(0.0f));
    Engine::GameObject* marker = Engine::GameObject::Create("WarnMarker");
    brain->attackWarnPrefab = Engine::Ref<Engine::GameObject>(marker);
    brain->attackWarnWait = 0.3f;
    brain->attackWarnWaitHide = 0.3f;
    brain->keepAttackTimes = 2;
    brain->attackWait = 2.0f;

    std::vector<double> hits;
    bool warnedBeforeFirstHit = false;
    int hp = hero.hp;
    // Seven seconds leave room for three hits: the first at about 0.8 s, the second 1.3 s later
    // and the third some 3.3 s after that, near 5.4 s.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        Frames(1);
        // Looked for before the first hit alone, because a marker that shows up later would not
        // prove that the hero was warned in time.
        if (hits.empty() && brain->attackWarnInstance) {
            warnedBeforeFirstHit = true;
        }
        if (hero.hp != hp) {
            EXPECT_EQ(hp - hero.hp, 10);
            hp = hero.hp;
            hits.push_back(frame / 60.0);
        }
    }
    ASSERT_GE(hits.size(), 3u);
    EXPECT_TRUE(warnedBeforeFirstHit);
    const double inSeries = hits[1] - hits[0];
    const double acrossWait = hits[2] - hits[1];
    // Second attack of the series: warning plus one clip; the wait adds its two seconds.
    EXPECT_LT(inSeries, 1.6);
    EXPECT_GT(acrossWait, inSeries + 1.8);
}

// Goes through a stop and the way back. The target and the attack flag are checked first, so that
// losing them later means something.
TEST_F(EnemyAttackTest, FrozenMonsterStopsAndStoppedMonsterDropsTarget)
{
    AddHero(1, 1000, 1000);
    heroes.back()->transform()->SetPosition(Engine::Vector3(0.5f, 0.0f, 0.0f));
    EnemyAttack* brain = Monster(Engine::Vector3(0.0f));
    Seconds(0.7);
    ASSERT_TRUE(brain->currentTarget);
    EXPECT_TRUE(brain->animator()->isAttack());

    // A hurt monster is stopped at its next status poll: target, attack flag and action go.
    brain->animator()->isHurt(true);
    // The status is polled at intervals and not on each frame, so the test waits long enough for
    // the next poll to come.
    Seconds(0.6);
    EXPECT_FALSE(brain->currentTarget);
    EXPECT_FALSE(brain->animator()->isAttack());
    EXPECT_EQ(brain->attackStatus, EnemyAttack::AttackStatusDef::DefStop);

    // The end of the hurt raises the state change: the status comes back at once.
    brain->animator()->isHurt(false);
    brain->animator()->InvokeStateChange();
    // No frame runs between the call and this check, which proves that the change is handled at
    // once and not left to the poll.
    EXPECT_EQ(brain->attackStatus, EnemyAttack::AttackStatusDef::DefAttack);
}

// Three steps must follow in order: the dead flag at once, the kill entry at the end of the clip,
// and the removal of the object after deadShowTime.
TEST_F(EnemyAttackTest, DeathPlaysTheClipThenDropsTheBody)
{
    EnemyAttack* brain = Monster(Engine::Vector3(0.0f));
    brain->deadShowTime = 0.5f;
    // The reference turns empty when the object is destroyed, so it can be tested at the end,
    // which a plain pointer would not allow.
    Engine::Ref<Engine::GameObject> root(brain->rootObj());
    Frames(2);
    // Far more damage than the monster has health, with no attacker given, which is why the log
    // says "by none".
    EnemyController::OnEnemyDamage(root.get(), 1000.0f, 0, 0, nullptr);
    EXPECT_TRUE(brain->animator()->isDead);
    Frames(2);
    EXPECT_EQ(brain->animator()->currentAnimation(), "dead01");
    EXPECT_FALSE(log.Contains("EnemyAttack kill"));
    Seconds(1.1); // the clip's end event, then the show time
    EXPECT_TRUE(log.Contains("EnemyAttack kill 1 Walker by none"));
    // The clip's event came at about 0.97 s and deadShowTime adds 0.5 s, so after some 1.7 s in
    // all the object must be gone.
    Seconds(0.6);
    EXPECT_FALSE(root);
}

// Both kinds of brain have to bring maxHealth and hitDamage into the int range when they wake.
// Turning an infinity, a NaN or a number beyond the range into an int has no defined result in
// C++.
TEST_F(EnemyAttackTest, TemplateNumbersPastTheIntRangeAreClampedAndLogged)
{
    const float huge = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        bool logged;
    };
    int logged = 0;
    // 3e38 is a finite float, so a check for infinity alone would miss it; 250 is the ordinary
    // value that must pass unchanged and unlogged.
    for (const Case c : {Case{huge, true}, Case{-huge, true}, Case{3e38f, true}, Case{std::nanf(""), true}, Case{250.0f, false}}) {
        for (const bool boss : {false, true}) {
            Engine::GameObject* body = Engine::GameObject::Create("Body");
            // The values are written while the body sleeps, since the clamping happens when it
            // wakes.
            body->SetActive(false);
            EnemyInfo* info = nullptr;
            if (boss) {
                info = &body->AddComponent<EnemyAttackSkill>()->info;
            } else {
                info = &body->AddComponent<EnemyAttack>()->info;
            }
            info->maxHealth = c.value;
            info->hitDamage = c.value;
            body->SetActive(true);
            // Two fields are logged per body, and the log is not cleared in between, so the
            // expected count grows: four bad values on two kinds of brain make 16 in the end.
            logged += c.logged ? 2 : 0;
            EXPECT_EQ(log.Count("is out of the int range, clamped to"), logged) << c.value << " boss " << boss;
            EXPECT_TRUE(std::isfinite(info->maxHealth)) << c.value;
            // Health is filled from the maximum after the clamp, not from the raw number.
            EXPECT_EQ(info->health, info->maxHealth);
            if (!c.logged) {
                EXPECT_FLOAT_EQ(info->maxHealth, 250.0f);
            }
        }
    }
}

} // namespace
