/*
 * Drives the special monster attacks one by one: muzzle fans and shots, an explosion, a charge,
 * jumps, a flame, a lunge and two kinds of runner. Monster builds the root and a sleeping body,
 * lets the test fill the brain's fields, then wakes the body and registers the root. The bodies
 * have no clips, so a test either runs frames until the brain reaches a state or calls the clip
 * event handlers, such as OnJumpStart, itself. Results are read from the heroes' hp, the root's
 * position and the brain's state.
 */
#include "enemy/anim/EnemyAnimator.h"
#include "battle/map/MapConfig.h"
#include "enemy/attack/EnemyAttackBullet.h"
#include "enemy/attack/EnemyAttackConfigPoint.h"
#include "enemy/attack/EnemyAttackJustRun.h"
#include "enemy/attack/EnemyAttackContinuous.h"
#include "enemy/attack/EnemyAttackExplode.h"
#include "enemy/attack/EnemyAttackImpact.h"
#include "enemy/attack/EnemyAttackJump.h"
#include "enemy/attack/EnemyAttackPrick.h"
#include "enemy/move/EnemyRun.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/bullet/FireBullet.h"
#include "enemy/target/EnemyTarget.h"
#include "enemy/target/EnemyTargetJustRun.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/pathfinding/PathSeeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/IBullet.h"
#include "hero/move/PlayerRun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"
#include "support/BuffTest.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

using namespace Engine;

namespace {

// The bullets are created by the shooter and know nothing of the test, so they reach its list
// through this pointer. SetUp points it at the current fixture, which must happen before any shot.
std::vector<Vector3>* g_directions = nullptr;

// Writes its direction down and hits its target at once through the shooter's callbacks.
class InstantBullet : public Component, public IBullet {
    QV_COMPONENT(InstantBullet, Component, "Test.InstantBullet")

public:
    void Shoot(Transform*, const Vector3&, const Vector3& direction, const Game::GameTransform* target, const Vector3&,
        float damage, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr&) override
    {
        // Written down before the target is looked at, so a shot at nothing is recorded as well.
        g_directions->push_back(direction);
        // Both the target and its transform may be missing; the shot then hits nobody. Otherwise
        // the shooter's own check has to agree before damage is dealt, so a hit in these tests
        // runs through both callbacks.
        GameObject* hit = target != nullptr && target->realTransform ? target->realTransform->gameObject() : nullptr;
        if (hit != nullptr && checkFunc(hit)) {
            damageFunc(hit, damage, 0, 0);
        }
    }
};
QV_REGISTER_TYPE(InstantBullet)

class MonsterAttacksTest : public TestSupport::BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        g_directions = &directions;
        registry = GameObject::Create("Enemies")->AddComponent<EnemyController>();
    }

    // A monster as the templates build it, its brain of type T set up before creation.
    template <class T, class Chooser = EnemyTarget>
    T* Monster(const Vector3& at, const std::function<void(GameObject* body, T& brain)>& setUp = {})
    {
        // The Chooser parameter is there for brains that need a target chooser of their own.
        // Components are added while the body sleeps, and setUp runs last before waking, so it can
        // still change the radius of 5 and reach all the other components.
        GameObject* root = GameObject::Create("Monster");
        root->transform()->SetPosition(at);
        root->AddComponent<PathSeeker>();
        root->AddComponent<AvoidanceAgent>();
        GameObject* body = GameObject::Create("MonsterBody");
        body->SetActive(false);
        body->transform()->SetParent(root->transform());
        body->AddComponent<Chooser>();
        body->AddComponent<EnemyAnimator>();
        body->AddComponent<EnemyRun>();
        T* brain = body->AddComponent<T>();
        brain->attackRadis = 5.0f;
        if (setUp) {
            setUp(body, *brain);
        }
        body->SetActive(true);
        // Ends the appear phase by hand, so the brain can act from the first frames on.
        body->GetComponent<EnemyAnimator>()->isAppear = false;
        registry->OnEnemyAppear(root, 0);
        return brain;
    }

    // Ids count up from 1 with the number of heroes. All start with 1000 health, which the tests
    // compare against or override.
    Game::PlayerInfo& Hero(const Vector3& at)
    {
        Game::PlayerInfo& info = AddHero(static_cast<int>(heroes.size()) + 1, 1000, 1000);
        heroes.back()->transform()->SetPosition(at);
        heroes.back()->AddComponent<SphereCollider>();
        return info;
    }

    static void Box(const Vector3& centre, const Vector3& size, int layer)
    {
        GameObject* box = GameObject::Create("Box");
        box->SetLayer(layer);
        box->transform()->SetPosition(centre);
        box->AddComponent<BoxCollider>()->SetSize(size);
    }

    static void PathGrid()
    {
        GridGraphSettings grid;
        grid.width = 40;
        grid.depth = 40;
        GameObject::Create("Paths")->AddComponent<PathFinder>()->AddGraph(grid);
    }

    // The signed turn about the vertical axis, from -180 to 180 degrees. Euler angles may give a
    // turn to the left as 345, which DeltaAngle brings to -15.
    static float Yaw(const Vector3& d) { return Math::DeltaAngle(0.0f, Math::EulerAngles(Math::LookRotation(d)).y); }

    EnemyController* registry = nullptr;
    std::vector<Vector3> directions;
};

// muzzleCount includes the original muzzle, so 3 adds two. With a step of 15 degrees they stand at
// 15 and 30 on one side, or at 15 and -15 when interlaced.
TEST_F(MonsterAttacksTest, MuzzleFansTurnToOneSideOrInPairsAndAnEvenPairedFanIsRefused)
{
    struct Case {
        int count;
        bool interlace;
        std::vector<float> yaws;
        int refusals;
    };
    const std::vector<Case> cases = {
        {3, false, {15.0f, 30.0f}, 0},
        {3, true, {15.0f, -15.0f}, 0},
        {4, true, {}, 1}, // a pair would leave a slot without a muzzle
    };
    for (const Case& c : cases) {
        EnemyAttackBullet* brain = Monster<EnemyAttackBullet>(Vector3(0.0f), [&](GameObject* body, EnemyAttackBullet& b) {
            GameObject* muzzle = GameObject::Create("Muzzle");
            muzzle->transform()->SetParent(body->transform());
            muzzle->transform()->SetLocalPosition({0.0f, 1.0f, 0.5f});
            b.muzzle = Ref<Transform>(muzzle->transform());
            b.muzzleCount = c.count;
            b.intervalAngle = 15.0f;
            b.isInterlace = c.interlace;
        });
        // A hard stop, because the loop below indexes the muzzles by the expected yaws. The
        // refused fan must have made no extra muzzles at all.
        ASSERT_EQ(brain->muzzles().size(), c.yaws.size()) << c.count << c.interlace;
        for (size_t i = 0; i < c.yaws.size(); ++i) {
            EXPECT_NEAR(Yaw(brain->muzzles()[i]->transform()->forward()), c.yaws[i], 1e-3f);
        }
        // The log adds up over the cases; the sum still fits the table because the refused case
        // comes last.
        EXPECT_EQ(log.Count("interlaced muzzleCount must be odd"), c.refusals);
        Destroy(brain->rootObj());
    }
}

// One shooter is checked for its warnings and for a bullet from each muzzle, with and without a
// spread buff. Then a plain one without warnings shows that damage reaches the hero.
TEST_F(MonsterAttacksTest, ShooterWarnsEachMuzzleThenItsBulletsHitTheHero)
{
    Game::PlayerInfo& hero = Hero({0.0f, 0.0f, 4.0f});
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->AddComponent<InstantBullet>();
    GameObject* marker = GameObject::Create("Marker");
    EnemyAttackBullet* brain = Monster<EnemyAttackBullet>(Vector3(0.0f), [&](GameObject* body, EnemyAttackBullet& b) {
        GameObject* muzzle = GameObject::Create("Muzzle");
        muzzle->transform()->SetParent(body->transform());
        muzzle->transform()->SetLocalPosition({0.0f, 1.0f, 0.5f});
        b.muzzle = Ref<Transform>(muzzle->transform());
        b.bullet = Ref<GameObject>(bullet);
        b.muzzleCount = 3;
        b.intervalAngle = 15.0f;
        b.attackWarnPrefab = Ref<GameObject>(marker);
        b.attackWarnWait = 0.5f;
        b.attackWarnWaitHide = 1.0f;
        b.warnForward = EnemyAttack::WarnForwardType::WarForwardAlongOwner;
    });
    // The warning appears once the brain has found its target and begun the attack, so the test
    // gives it up to a second.
    for (int i = 0; i < 60 && !brain->attackWarnInstance; ++i) {
        Frames(1);
    }
    ASSERT_TRUE(brain->attackWarnInstance);
    // One marker per muzzle, 0.3 in front of it.
    for (const Ref<GameObject>& extra : brain->attackWarns()) {
        ASSERT_TRUE(extra);
    }
    // Called in place of the clip's event, since this body has no attack clip to raise it.
    brain->OnAttackBulletTime();
    EXPECT_EQ(directions.size(), 3u);

    // A spread of one is a single bullet along the aim.
    const std::vector<Vector3> unspread = directions;
    directions.clear();
    brain->buffOwner->CreateBuff(Keep(Make(Skill::BuffTypeDef::Type_MultShootAngle, 60.0f, 1.0f)));
    brain->buffOwner->SetBuffParam(Skill::BuffTypeDef::Type_MultShootAngle, 60.0f);
    brain->OnAttackBulletTime();
    ASSERT_EQ(directions.size(), 3u); // one per muzzle, none doubled
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(Math::Distance(directions[i], unspread[i]), 0.0f, 1e-4f) << i;
    }

    // Without a marker the shot goes along the muzzle at the target: its hit reaches the hero.
    Destroy(brain->rootObj());
    EnemyAttackBullet* plain = Monster<EnemyAttackBullet>(Vector3(0.0f), [&](GameObject* body, EnemyAttackBullet& b) {
        b.muzzle = Ref<Transform>(body->transform());
        b.bullet = Ref<GameObject>(bullet);
    });
    // The shot needs a target to fly at and to damage, so the test waits for the brain to pick
    // one.
    for (int i = 0; i < 60 && !plain->currentTarget; ++i) {
        Frames(1);
    }
    ASSERT_TRUE(plain->currentTarget);
    const int hp = hero.hp;
    plain->OnAttackBulletTime();
    EXPECT_LT(hero.hp, hp);
}

// The blast radius of 2 decides who is hurt, not the attack radius of 5: both heroes are within 5,
// but the one at 4.5 must come away unharmed.
TEST_F(MonsterAttacksTest, ExploderBlastsTheHeroesInReachAndDiesOnce)
{
    Game::PlayerInfo& near = Hero({0.0f, 0.0f, 1.5f});
    Game::PlayerInfo& far = Hero({0.0f, 0.0f, 4.5f});
    GameObject* ring = GameObject::Create("Ring");
    GameObject* blast = GameObject::Create("Blast");
    EnemyAttackExplode* brain = Monster<EnemyAttackExplode>(Vector3(0.0f), [&](GameObject*, EnemyAttackExplode& b) {
        b.explodeRadius = 2.0f;
        b.ringPrefab = Ref<GameObject>(ring);
        b.explodeEffectPrefab = Ref<GameObject>(blast);
        b.info.hitDamage = 50.0f;
    });
    for (int i = 0; i < 120 && !brain->ring(); ++i) {
        Frames(1);
    }
    ASSERT_NE(brain->ring(), nullptr);
    // The scale is the blast radius divided by 1.2, here about 1.67, so that the ring's size
    // follows explodeRadius.
    EXPECT_FLOAT_EQ(brain->ring()->transform()->localScale().x, 2.0f / 1.2f);
    const int nearHp = near.hp;
    const int farHp = far.hp;
    const Ref<GameObject> root(brain->rootObj());
    const int left = registry->enemyAmountActive();
    // The monster dies by its own blast: the registry counts one active enemy fewer, and the ring
    // is gone straight after the call.
    brain->OnExplode();
    EXPECT_LT(near.hp, nearHp);
    EXPECT_EQ(far.hp, farHp);
    EXPECT_EQ(registry->enemyAmountActive(), left - 1);
    EXPECT_EQ(brain->ring(), nullptr);
    // The blast effect goes back to its pool once, after its time.
    const auto& rules = Utility::GameObjectPool::GetObjectRuleInfo();
    // The pool keeps its records by the instance id of the prefab, not of the copy that was handed
    // out.
    const auto rule = rules.find(blast->GetInstanceID());
    ASSERT_NE(rule, rules.end());
    // One copy is out right after the blast and none is 1.5 s later. Giving it back a second time
    // would leave an "unknow obj" entry in the log, which the last check looks for.
    EXPECT_EQ(rule->second->GetUsedAmount(), 1);
    Seconds(1.5);
    EXPECT_EQ(rule->second->GetUsedAmount(), 0);
    EXPECT_EQ(log.Count("GameObjectPool Return unknow obj"), 0);
}

// The charge runs 6 units along z with a damage radius of 1. The hero at x = 0 stands in its way,
// while the one at x = 4 is too far to the side.
TEST_F(MonsterAttacksTest, ChargeHitsEachHeroInItsLaneOnceAndEndsWhereItArrives)
{
    Game::PlayerInfo& inLane = Hero({0.0f, 0.0f, 3.0f});
    Game::PlayerInfo& aside = Hero({4.0f, 0.0f, 3.0f});
    EnemyAttackImpact* brain = Monster<EnemyAttackImpact>(Vector3(0.0f), [&](GameObject*, EnemyAttackImpact& b) {
        b.isTargetForward = true;
        // The body has no clip that could raise the event, so waiting for it would keep the charge
        // from starting.
        b.waitImpactAnimaEvent = false;
        b.impactDistance = 6.0f;
        b.impactDamageRadius = 1.0f;
        b.impactLayer = ~0;
        // Longer than the three seconds played below, so a second charge cannot begin and add
        // another hit.
        b.attackWait = 5.0f;
        b.info.hitDamage = 20.0f;
    });
    const int laneHp = inLane.hp;
    const int asideHp = aside.hp;
    bool charged = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        // Remembers that the charge took place, because the state is back at UnImpact by the time
        // the loop ends.
        charged = charged || brain->impactState() == EnemyAttackImpact::State::OnImpact;
    }
    EXPECT_TRUE(charged);
    EXPECT_EQ(brain->impactState(), EnemyAttackImpact::State::UnImpact);
    EXPECT_EQ(laneHp - inLane.hp, 20); // once, although the lane swept it over many steps
    EXPECT_EQ(aside.hp, asideHp);
    EXPECT_NEAR(brain->rootObj()->transform()->position().z, 6.0f, 0.6f);
}

TEST_F(MonsterAttacksTest, AJumpLandsOnATargetInReachOrAsFarTowardAFarOneAsTheGroundAllows)
{
    // The same layer number serves as a bit in the registry's mask and as the layer of the wall;
    // the two must agree for the jump to see it.
    constexpr int blocking = 9;
    registry->collisionMask = 1 << blocking;
    // A strip of ground along z whose top is at 0.2, and a wall across it behind the monster.
    Box({0.0f, -0.3f, 0.0f}, {0.6f, 1.0f, 24.0f}, 0);
    // The wall's face towards the monster is at z = -9.9. A landing at -9.5 with the agent's
    // radius of 0.5 would still run into it, while -9.0, two radii short of the full 10, keeps
    // clear.
    Box({0.0f, 0.3f, -10.0f}, {2.0f, 0.6f, 0.2f}, blocking);
    Hero(Vector3(0.0f));
    EnemyAttackJump* brain = Monster<EnemyAttackJump>(Vector3(0.0f), [](GameObject* body, EnemyAttackJump& b) {
        b.rvoController = Ref<AvoidanceAgent>(body->transform()->parent()->gameObject()->GetComponent<AvoidanceAgent>());
        b.rvoController->radius = 0.5f;
        b.jumpDistanceMax = 10.0f;
    });
    struct Case {
        const char* what;
        bool target;
        Vector3 hero;
        Vector3 landing;
    };
    // A target in reach is taken as it stands, height included. Reach is measured on the ground
    // plane: (0, 8, 9) is about 12 away in space but 9 along the ground, under the limit of 10.
    // Beyond the limit the landing is cut to 10 and takes the ground's height of 0.2.
    const Case cases[] = {
        {"no target: in place", false, {0.0f, 0.0f, 6.0f}, {0.0f, 0.0f, 0.0f}},
        {"in reach", true, {0.0f, 0.0f, 6.0f}, {0.0f, 0.0f, 6.0f}},
        {"in reach on the ground plane, though 12 away", true, {0.0f, 8.0f, 9.0f}, {0.0f, 8.0f, 9.0f}},
        {"15 away: the full reach, at the ground's height", true, {0.0f, 0.0f, 15.0f}, {0.0f, 0.2f, 10.0f}},
        {"15 away past a wall: short of it by whole radii", true, {0.0f, 0.0f, -15.0f}, {0.0f, 0.2f, -9.0f}},
        {"15 away over no ground: in place", true, {15.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        heroes[0]->transform()->SetPosition(c.hero);
        brain->currentTarget = c.target ? Ref<GameObject>(heroes[0]) : Ref<GameObject>();
        // No frame runs between the cases, so the monster stays at the origin and each landing is
        // worked out from there. The jump counts as moving even when it lands in place.
        brain->OnJumpStart();
        EXPECT_TRUE(brain->jumpMoving()) << c.what;
        const Vector3 at = brain->targetPosition();
        EXPECT_NEAR(at.x, c.landing.x, 1e-4f) << c.what;
        EXPECT_NEAR(at.y, c.landing.y, 1e-4f) << c.what;
        EXPECT_NEAR(at.z, c.landing.z, 1e-4f) << c.what;
    }
}

// Follows the flight frame by frame, then breaks off a second one to see that the body does not
// stay in the air.
TEST_F(MonsterAttacksTest, AJumpClosesAThirdOfTheGapEachFrameLandsExactlyAndSettlesWhenTheAttackEnds)
{
    Hero({0.0f, 0.0f, 4.0f});
    EnemyAttackJump* brain = Monster<EnemyAttackJump>(Vector3(0.0f), [](GameObject*, EnemyAttackJump& b) {
        // Wide enough for the monster to attack from where it stands, so that the root is still at
        // the origin when the jump starts.
        b.attackRadis = 20.0f;
        b.jumpMoveSpeed = 20.0f;
        b.attackWait = 5.0f;
    });
    Transform* root = brain->rootObj()->transform();
    EnemyAnimator* anim = brain->animator();
    // The flight is tied to the attack and stops when that ends, so the attack has to be running
    // before the jump is started by hand.
    for (int i = 0; i < 180 && !anim->isAttack(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(anim->isAttack());
    ASSERT_EQ(root->position(), Vector3(0.0f));
    brain->OnJumpStart();
    // 20 units a second at 60 frames a second: a third of what is left (the path lies on one ray
    // from the origin, where the spherical step is a straight one).
    Frames(1);
    EXPECT_NEAR(root->position().z, 4.0f / 3.0f, 1e-3f);
    Frames(1);
    // The first step covers 4/3 and leaves 8/3; a third of that is 8/9, which brings the body to
    // about 2.22.
    EXPECT_NEAR(root->position().z, 4.0f / 3.0f + 8.0f / 9.0f, 1e-3f);
    // Starts at 2 for the two frames already played, so the final number counts from the start of
    // the jump.
    int frames = 2;
    for (; frames < 30 && brain->jumpMoving(); ++frames) {
        Frames(1);
    }
    EXPECT_FALSE(brain->jumpMoving());
    // After seven frames 4 * (2/3)^7, about 0.23, is still left. Steps of a third alone would come
    // ever closer without arriving, so the last piece has to be covered in one go.
    EXPECT_EQ(frames, 8); // the eighth frame's step reaches the point and is taken whole
    EXPECT_EQ(root->position(), Vector3(0.0f, 0.0f, 4.0f));

    // A jump up onto a raised target that the attack's end interrupts: the flight stops and the
    // body comes down to the ground.
    heroes[0]->transform()->SetPosition({0.0f, 3.0f, 7.0f});
    brain->OnJumpStart();
    Frames(2);
    const Vector3 midway = root->position();
    // Makes sure that the body is off the ground; otherwise the check for a height of zero at the
    // end would prove nothing.
    ASSERT_GT(midway.y, 0.0f);
    anim->isAttack(false);
    Frames(1);
    EXPECT_FALSE(brain->jumpMoving());
    EXPECT_EQ(root->position().y, 0.0f);
}

// Six heroes stand around one landing point at (0, 0, 4), and a single landing has to treat them
// all correctly: who is hit, how far they are pushed and in which direction.
TEST_F(MonsterAttacksTest, AJumpsLandingHitsAndPushesTheLivingHeroesInItsRadiusShortOfWalls)
{
    constexpr int walls = 10;
    PlayerController::getInstance()->obstacleLayer = 1 << walls;
    // The near face of the wall is at z = 6.4. The hero at 5.5 has 0.9 left in front of it, so the
    // push of 3 is cut to 0.9.
    Box({0.0f, 0.0f, 6.5f}, {2.0f, 2.0f, 0.2f}, walls);
    struct Case {
        const char* what;
        Vector3 at;
        int hp;
        bool hit;
        Vector3 push; // zero: a random horizontal push of the full distance
    };
    // The radius of 2 includes its rim. The push points away from the landing point with a length
    // of 3, so from (1.5, 0, 4) it is (3, 0, 0). A hero on the point itself has no such direction
    // and gets a random one.
    const Case cases[] = {
        {"on the landing point", {0.0f, 0.0f, 4.0f}, 1000, true, {0.0f, 0.0f, 0.0f}},
        {"inside", {1.5f, 0.0f, 4.0f}, 1000, true, {3.0f, 0.0f, 0.0f}},
        {"on the rim", {-2.0f, 0.0f, 4.0f}, 1000, true, {-3.0f, 0.0f, 0.0f}},
        {"before a wall", {0.0f, 0.0f, 5.5f}, 1000, true, {0.0f, 0.0f, 0.9f}},
        {"outside", {2.5f, 0.0f, 4.0f}, 1000, false, {}},
        {"dead", {0.0f, 0.0f, 3.0f}, 0, false, {}},
    };
    std::vector<PlayerRun*> runs;
    std::vector<Game::PlayerInfo*> infos;
    for (const Case& c : cases) {
        Game::PlayerInfo& info = Hero(c.at);
        // Written over the 1000 that Hero gives, so that one of the heroes is dead before the
        // landing.
        info.hp = c.hp;
        infos.push_back(&info);
        PlayerRun* run = heroes.back()->AddComponent<PlayerRun>();
        run->SetEnabled(false); // the push stays where the hit left it
        runs.push_back(run);
    }
    EnemyAttackJump* brain = Monster<EnemyAttackJump>(Vector3(0.0f), [](GameObject*, EnemyAttackJump& b) {
        b.attackRadius = 2.0f;
        b.beatBackDistance = 3.0f;
        b.beatBackSpeed = 12.0f;
        b.info.hitDamage = 30.0f;
    });
    // The first hero stands on the wanted spot, so jumping at that hero fixes the landing at (0,
    // 0, 4), on which the table's numbers depend.
    brain->currentTarget = Ref<GameObject>(heroes[0]);
    brain->OnJumpStart();
    ASSERT_EQ(brain->targetPosition(), Vector3(0.0f, 0.0f, 4.0f));
    // Called without playing the flight: the hits are measured from the chosen landing point, not
    // from where the body is at the moment.
    brain->OnJumpAttackTime();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(c.hp - infos[i]->hp, c.hit ? 30 : 0) << c.what;
        EXPECT_FLOAT_EQ(runs[i]->_beatBackSpeed, c.hit ? 12.0f : 0.0f) << c.what;
        const Vector3 force = runs[i]->_beatBackForce;
        if (!c.hit) {
            // A hero who is not hit must keep a push of zero and a push speed of zero as well.
            EXPECT_EQ(force, Vector3(0.0f)) << c.what;
        } else if (c.push == Vector3(0.0f)) {
            EXPECT_EQ(force.y, 0.0f) << c.what;
            EXPECT_NEAR(Math::Magnitude(force), 3.0f, 1e-4f) << c.what;
        } else {
            EXPECT_NEAR(force.x, c.push.x, 1e-4f) << c.what;
            EXPECT_NEAR(force.y, c.push.y, 1e-4f) << c.what;
            EXPECT_NEAR(force.z, c.push.z, 1e-4f) << c.what;
        }
    }
    // The push belongs to the PlayerRun of the hero who was hit; the values shared by the whole
    // squad have to stay untouched.
    EXPECT_FALSE(GameGlobalParam::getInstance()->beatBack);
    EXPECT_EQ(GameGlobalParam::getInstance()->beatBackForce, Vector3(0.0f));
}

// Both heroes are within the flame's length and width, but the wall at z = 5 stands between the
// muzzle and the second one.
TEST_F(MonsterAttacksTest, FlameReachesTheAttackRadiusBurnsOnItsIntervalAndWallsShield)
{
    constexpr int wallLayer = 9;
    Game::PlayerInfo& open = Hero({0.0f, 1.0f, 4.0f});
    Game::PlayerInfo& shielded = Hero({0.3f, 1.0f, 5.5f});
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(wallLayer);
    wall->transform()->SetPosition({0.3f, 1.0f, 5.0f});
    wall->AddComponent<BoxCollider>()->SetSize({0.4f, 2.0f, 0.2f});
    GameObject* flame = GameObject::Create("Flame");
    FireBullet* fire = flame->AddComponent<FireBullet>();
    fire->fireRadius = 0.6f;
    fire->damageInterval = 0.2f;
    fire->obstacleLayer = 1 << wallLayer;
    EnemyAttackContinuous* brain = Monster<EnemyAttackContinuous>(Vector3(0.0f), [&](GameObject* body, EnemyAttackContinuous& b) {
        GameObject* muzzle = GameObject::Create("Muzzle");
        muzzle->transform()->SetParent(body->transform());
        muzzle->transform()->SetLocalPosition({0.0f, 1.0f, 1.0f});
        b.muzzle = Ref<Transform>(muzzle->transform());
        b.bullet = Ref<GameObject>(flame);
        // The radius is measured from the monster, while the flame starts at the muzzle. That lies
        // 1 up and 1 ahead, sqrt(2) away, so the flame is 6 - 1.41 = 4.59 long and ends near z =
        // 5.59, past the shielded hero at 5.5.
        b.attackRadis = 6.0f;
        b.attackDuration = 1.0f;
        // Keeps a second burst from starting before the last checks, which expect the flame to be
        // out.
        b.attackWait = 5.0f;
        b.info.hitDamage = 10.0f;
    });
    const int openHp = open.hp;
    const int shieldedHp = shielded.hp;
    for (int i = 0; i < 60 && brain->state() != EnemyAttackContinuous::State::Attacking; ++i) {
        Frames(1);
    }
    ASSERT_EQ(brain->state(), EnemyAttackContinuous::State::Attacking);
    // The brain fires a copy placed under the muzzle, so the test looks for it there and not on
    // the prefab.
    const FireBullet* stream = brain->muzzle->GetComponentInChildren<FireBullet>();
    ASSERT_NE(stream, nullptr);
    EXPECT_NEAR(stream->realLength(), 6.0f - std::sqrt(2.0f), 1e-4f); // from the muzzle to the radius
    Seconds(0.5);
    EXPECT_EQ(brain->state(), EnemyAttackContinuous::State::Attacking);
    // Damage divided by 10 per hit gives the number of burns. Half a second at intervals of 0.2 s
    // makes two or three, and the range leaves room for one more at the start.
    const int ticks = (openHp - open.hp) / 10;
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 4);
    EXPECT_EQ(shielded.hp, shieldedHp);
    // That makes 1.2 s since the attack began, beyond its duration of 1 s.
    Seconds(0.7);
    EXPECT_EQ(brain->state(), EnemyAttackContinuous::State::NotAttack);
    EXPECT_FALSE(stream->isFiring());
}

// The monster has to close the distance by itself, as the target stands 4 units away and the
// attack radius is 1. The hit is then decided by who is in reach at that moment.
TEST_F(MonsterAttacksTest, ALungeReachesAFarTargetAndMissesOneThatStepsAway)
{
    Game::PlayerInfo& hero = Hero({0.0f, 0.0f, 12.0f});
    EnemyAttackPrick* brain = Monster<EnemyAttackPrick>(Vector3(0.0f), [](GameObject*, EnemyAttackPrick& b) {
        b.attackRadis = 1.0f;
        b.realDamageRadius = 1.5f;
        b.prickSpeed = 20.0f;
        b.info.hitDamage = 30.0f;
        b.attackWait = 5.0f;
    });
    heroes.back()->transform()->SetPosition({0.0f, 0.0f, 4.0f}); // seen, far outside the radius
    for (int i = 0; i < 60 && !brain->onPrick(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(brain->onPrick());
    Seconds(0.5);
    // It halts where realDamageRadius still covers the hero: 4 - 1.5 = 2.5.
    EXPECT_NEAR(brain->rootObj()->transform()->position().z, 2.5f, 0.4f); // stops within reach
    const int hp = hero.hp;
    brain->OnPrickAttackTime();
    EXPECT_EQ(hp - hero.hp, 30);

    // Stepping away during the lunge: the hit finds nobody in reach.
    brain->OnAttackEnd();
    // From about 2.5 this is some 6.5 units away, far beyond the damage radius of 1.5, so the same
    // handler must now do nothing.
    heroes.back()->transform()->SetPosition({0.0f, 0.0f, 9.0f});
    const int before = hero.hp;
    brain->OnPrickAttackTime();
    EXPECT_EQ(hero.hp, before);
}

// The inner faces of the two walls are at z = 8 and x = 8. The runner looks ahead by its attack
// radius of 1.5, turns off the first wall and takes aim at the second.
TEST_F(MonsterAttacksTest, ARunnerBouncesOffTheWallItReachesAndNeedsItsChooser)
{
    const int walls = 1 << 9;
    Box({0.0f, 1.0f, 8.5f}, {40.0f, 2.0f, 1.0f}, 9);
    Box({8.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 40.0f}, 9);
    EnemyAttackJustRun* runner = Monster<EnemyAttackJustRun, EnemyTargetJustRun>({0.0f, 0.0f, 0.0f},
        [&](GameObject*, EnemyAttackJustRun& brain) {
            brain.obstacleLayer = walls;
            brain.attackRadis = 1.5f;
        });
    Transform* root = runner->rootObj()->transform();
    // Starts 1 unit before the wall at 45 degrees, so along its heading the wall is 1.41 away,
    // just inside the 1.5.
    root->SetPositionAndRotation({0.0f, 0.0f, 7.0f}, Math::LookRotation(Vector3(1.0f, 0.0f, 1.0f)));
    // The runner sets its heading itself, and the movement component must not turn it back towards
    // a target.
    EXPECT_TRUE(runner->run()->lockRotation);
    Seconds(0.05);
    // The wall ahead was 1.4 away: the runner now heads off it, aiming at the side wall.
    const Vector3 heading = root->forward();
    // The bounce keeps the x part of the heading and turns the z part round, as a mirror would.
    EXPECT_NEAR(heading.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(heading.z, -0.7071f, 1e-3f);
    const GameObject* mark = runner->enemyTarget()->target.get();
    ASSERT_NE(mark, nullptr);
    // From (0, 7) along the new heading, 8 units to the side are also 8 units back, so the side
    // wall is met at (8, -1). The mark there belongs to the chooser; the brain itself has no
    // target to attack.
    EXPECT_NEAR(mark->transform()->position().x, 8.0f, 1e-3f);
    EXPECT_NEAR(mark->transform()->position().z, -1.0f, 1e-3f);
    EXPECT_EQ(runner->currentTarget.get(), nullptr);
    EXPECT_FALSE(Application::quitRequested());

    // Built with the default chooser this time. The quit request was checked as false just before,
    // so it must come from this monster.
    Monster<EnemyAttackJustRun>({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(log.Contains("Need EnemyTargetJustRun component"));
    EXPECT_TRUE(Application::quitRequested());
}

// Plays the runner's whole visit: flight to a point far from the squad, rest, and departure once
// its time is up. Leaving has to lower the registry's count without being treated as a kill.
TEST_F(MonsterAttacksTest, APointRunnerFleesToAFarPointThenLeavesFromTheNearestWithoutADrop)
{
    Box({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, 0);
    PathGrid();
    GameObject* mapObject = GameObject::Create("Map");
    mapObject->SetActive(false);
    Game::MapConfig* map = mapObject->AddComponent<Game::MapConfig>();
    Game::MapConfig::MapPoints group;
    group.groupKey = 7;
    // Far from the squad: the first two; the third is too close to it.
    group.points = {{10.0f, 0.0f, 10.0f}, {-10.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 2.0f}};
    map->pointConfig = std::vector<Game::MapConfig::MapPoints>{group};
    mapObject->SetActive(true);
    Hero({2.0f, 0.0f, 0.0f});
    // The squad's centre is set by hand to where the hero stands. The third point is about 2.8
    // from it, the other two more than 12, so just those two are open for the flight.
    PlayerController::getInstance()->playerMoveCenter = {2.0f, 0.0f, 0.0f};
    EnemyAttackConfigPoint* runner = Monster<EnemyAttackConfigPoint>({0.0f, 0.0f, 0.0f},
        [&](GameObject* body, EnemyAttackConfigPoint& brain) {
            brain.pointGroupKey = 7;
            brain.runSpeed = 8.0f;
            brain.turnSpeed = 360.0f;
            brain.autoLeaveTime = 5000;
            brain.attackRadis = 3.0f;
            EnemyRun* run = body->GetComponent<EnemyRun>();
            run->directMove = true;
            // The movement component gets no speed of its own, so the pace has to come from the
            // brain's runSpeed.
            run->walkSpeed = 0.0f;
            run->runSpeed = 0.0f;
        });
    GameObject* root = runner->rootObj();
    // Turns empty once the runner has left and been destroyed, which the raw pointer cannot show.
    const Ref<GameObject> kept(root);
    Seconds(0.1);
    ASSERT_TRUE(runner->onRunning());
    const Vector3 goal = runner->targetPosition();
    // Which of the two far points is taken is left to chance, so everything below works from goal
    // and not from a fixed place.
    EXPECT_TRUE(goal == Vector3(10.0f, 0.0f, 10.0f) || goal == Vector3(-10.0f, 0.0f, -10.0f));
    // Up to five seconds; the way is about 14 units and takes less than two at a speed of 8.
    for (int i = 0; i < 300 && runner->onRunning(); ++i) {
        Seconds(1.0 / 60.0);
    }
    EXPECT_FALSE(runner->onRunning());
    EXPECT_LT(Math::Distance(root->transform()->position(), goal), 1.0f);

    // Moves the clock on by the full autoLeaveTime without playing those seconds frame by frame.
    AdvanceTo(Now() + 5000);
    EXPECT_TRUE(runner->canLeave());
    heroes[0]->transform()->SetPosition(goal + Vector3(1.0f, 0.0f, 0.0f));
    // Brings the squad to the point where the runner rests, which rules that point out. From (10,
    // 10) the next ones are 12.8 and 28.3 away, from (-10, -10) 15.6 and 28.3, so (0, 0, 2) is the
    // nearest in both cases.
    PlayerController::getInstance()->playerMoveCenter = goal;
    const int left = registry->enemyAmountLeft;
    Seconds(0.6);
    ASSERT_TRUE(runner->isLeaving());
    // Its own point is too close to count: the nearest other one is the one by the squad's start.
    EXPECT_EQ(runner->targetPosition(), Vector3(0.0f, 0.0f, 2.0f));
    Seconds(1.0);
    EXPECT_FALSE(kept);
    EXPECT_EQ(registry->enemyAmountLeft, left - 1);
    // A kill would have left this entry in the log, so its absence tells a departure from a death.
    EXPECT_EQ(log.Count("EnemyAttack kill"), 0);
}

} // namespace
