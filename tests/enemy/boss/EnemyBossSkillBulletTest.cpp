/*
 * Checks how a boss's bullet skill turns attack events into shots: their number, directions and
 * damage, and the warnings around them. The skill gets a bullet prefab carrying RecordingBullet,
 * which writes each shot to the fixture's list and strikes the target at once, so no flight has to
 * be simulated. Tests build the boss, wait for the brain to pick the skill, send DoAttack events
 * and then read the list. The last test calls the ring aim directly, without a boss.
 */
#include "BossFixture.h"
#include "enemy/boss/EnemyBossSkillBullet.h"
#include "enemy/boss/EnemyBossSkillBulletMuzzlePlus.h"
#include "enemy/boss/EnemyBossSkillBulletTargetRandom.h"
#include "enemy/warning/WarnGroupTransform.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/IBullet.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/owner/BuffOwner.h"

#include <cmath>

using namespace Engine;
using Type = Skill::BuffOwner::BuffTypeDef;

namespace {

struct Shot {
    Vector3 from;
    Vector3 direction;
    float damage;
};

// The bullets come from a prefab and have no link to the fixture, so they reach its list through
// this pointer. SetUp has to set it before the first shot, because Shoot writes through it
// unchecked.
std::vector<Shot>* g_shots = nullptr;

// Writes its shot down and hits the target at once through the shooter's callbacks.
class RecordingBullet : public Component, public IBullet {
    QV_COMPONENT(RecordingBullet, Component, "Test.RecordingBullet")

public:
    void Shoot(Transform*, const Vector3& muzzlePosition, const Vector3& muzzleDirection, const Game::GameTransform* target,
        const Vector3&, float damage, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override
    {
        g_shots->push_back({muzzlePosition, muzzleDirection, damage});
        // A shot without a target, or whose target has no real transform, is still recorded but
        // hits nothing.
        GameObject* hit = target != nullptr && target->realTransform ? target->realTransform->gameObject() : nullptr;
        // The shooter's own check decides whether the target counts, and its damage callback does
        // the harm, so the skill's hit path is exercised along with its aim.
        if (hit != nullptr && checkFunc(hit)) {
            damageFunc(hit, damage, extra ? extra->accuracy : 0, 0);
        }
    }
};
QV_REGISTER_TYPE(RecordingBullet)

class EnemyBossSkillBulletTest : public BossTest::BossFixture {
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        g_shots = &shots;
        bulletPrefab = GameObject::Create("Bullet");
        bulletPrefab->AddComponent<RecordingBullet>();
        hero = Hero({0.0f, 0.0f, 5.0f});
    }

    // The bullet and muzzle are set before setUp runs, so a test can replace them as well as add
    // its own values. Besides returning the skill it stores the brain in the fixture.
    EnemyBossSkillBullet* BulletBoss(const std::function<void(EnemyBossSkillBullet&)>& setUp)
    {
        EnemyBossSkillBullet* skill = nullptr;
        brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
            skill = body->AddComponent<EnemyBossSkillBullet>();
            skill->bullet = Ref<GameObject>(bulletPrefab);
            skill->muzzle = Ref<Transform>(body->transform());
            setUp(*skill);
            b.attackSkills.emplace_back(skill);
        });
        return skill;
    }

    // Signed angle from +z. DeltaAngle brings an Euler angle such as 330 to -30, so the left half
    // of a fan compares as negative.
    static float Yaw(const Vector3& d) { return Math::DeltaAngle(0.0f, Math::EulerAngles(Math::LookRotation(d)).y); }

    std::vector<Shot> shots;
    GameObject* bulletPrefab = nullptr;
    GameObject* hero = nullptr;
    EnemyAttackSkill* brain = nullptr;
};

TEST_F(EnemyBossSkillBulletTest, VolleysStepAcrossTheFanAndStopAtTheirCount)
{
    struct Case {
        float amount;
        float angle;
        std::vector<float> yaws;
    };
    // The fan starts at minus half its angle and steps by angle / (amount - 1): for 3 and 60 that
    // is -30, then steps of 60 / 2 = 30.
    const std::vector<Case> cases = {
        {3.0f, 60.0f, {-30.0f, 0.0f, 30.0f}}, // a fourth event fires nothing
        {1.0f, 20.0f, {-10.0f}},              // the half fan is always taken off
    };
    for (const Case& c : cases) {
        shots.clear();
        EnemyBossSkillBullet* skill = BulletBoss([&](EnemyBossSkillBullet& s) {
            s.muzzleAmount = c.amount;
            s.muzzleAngle = c.angle;
            s.externalDamage = 5.0f;
        });
        // Facing +z, straight at the hero, makes the expected yaws plain offsets from 0.
        brain->rootObj()->transform()->SetRotation(Math::Identity());
        Seconds(0.1);
        ASSERT_EQ(brain->usingSkill(), skill);
        // A reference, so info.hp below shows the hero's present value. The hero is shared by both
        // cases, which is why hpBefore is read afresh in each.
        const Game::PlayerInfo& info = *hero->GetComponent<Game::PlayerCtrl>()->logic.info;
        const int hpBefore = info.hp;
        // Four events are more than either case allows, so the size check also proves that the
        // surplus ones fire nothing.
        for (int i = 0; i < 4; ++i) {
            Event(*brain, "DoAttack");
        }
        EXPECT_LT(info.hp, hpBefore); // the hits reached the hero's damage entry
        ASSERT_EQ(shots.size(), c.yaws.size()) << c.amount;
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(Yaw(shots[i].direction), c.yaws[i], 1e-3f) << c.amount << " volley " << i;
            EXPECT_FLOAT_EQ(shots[i].damage, brain->damage() + 5.0f);
        }
        // The old boss must be gone before the next case clears the list and builds its own.
        Destroy(brain->rootObj());
        Frames(1);
    }
}

TEST_F(EnemyBossSkillBulletTest, BuffSpreadsNestSidewaysRowsInsideEachAngle)
{
    // With an amount of 0 the volleys don't run out: the second event further down still fires.
    // The spread then comes from the buffs alone.
    BulletBoss([](EnemyBossSkillBullet& s) { s.muzzleAmount = 0.0f; });
    Skill::BuffOwner& owner = *brain->buffOwner;
    // Three angles over 40 degrees give -20, 0 and 20, and each angle fires a row of two, so one
    // event makes 3 * 2 = 6 shots.
    SetBuff(owner, Type::Type_MultShootAngle, 3.0f, 40.0f);
    SetBuff(owner, Type::Type_MultShootDistance, 2.0f, 1.0f);
    Seconds(0.1);
    Event(*brain, "DoAttack");
    ASSERT_EQ(shots.size(), 6u);
    const std::vector<float> yaws = {-20.0f, -20.0f, 0.0f, 0.0f, 20.0f, 20.0f};
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(Yaw(shots[i].direction), yaws[i], 1e-3f) << i;
    }
    // Shots 2 and 3 are the pair at yaw 0; they share a direction and differ only in their start,
    // by the row's spacing of 1.
    EXPECT_NEAR(Math::Distance(shots[2].from, shots[3].from), 1.0f, 1e-4f);

    // A spread of one is a single shot along the aim.
    shots.clear();
    SetBuff(owner, Type::Type_MultShootAngle, 1.0f, 40.0f);
    SetBuff(owner, Type::Type_MultShootDistance, 1.0f, 2.0f);
    Event(*brain, "DoAttack");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(Yaw(shots[0].direction), 0.0f, 1e-3f);
    // A single shot has 1 - 1 = 0 gaps, and a spacing divided by that would show up here as a
    // start that isn't finite.
    EXPECT_TRUE(std::isfinite(shots[0].from.x));
}

TEST_F(EnemyBossSkillBulletTest, WarningThenBossDamageAndAnAutomaticEndAfterTheLastVolley)
{
    GameObject* marker = GameObject::Create("Marker");
    EnemyBossSkillBullet* skill = BulletBoss([&](EnemyBossSkillBullet& s) {
        s.attackWarnPrefab = Ref<GameObject>(marker);
        s.attackWarnWait = 0.5f;
        s.muzzleAmount = 2.0f;
        s.autoAttackEndTime = 500;
    });
    // Long enough that no new attack has begun when the end of the skill is checked below.
    brain->attackWait = 5.0f;
    Seconds(0.1);
    ASSERT_NE(skill->attackWarnInstance(), nullptr);
    EXPECT_EQ(skill->attackWarnInstance()->transform()->position(), hero->transform()->position());
    EXPECT_TRUE(brain->animator()->isAttackPrepare());
    // With the 0.1 seconds above, 0.7 have passed, more than the 0.5 of attackWarnWait, so the
    // preparing pose is over.
    Seconds(0.6);
    EXPECT_FALSE(brain->animator()->isAttackPrepare());

    auto& run = *Game::GameLogicGlobal::getInstance();
    Event(*brain, "DoAttack");
    EXPECT_EQ(shots.size(), 1u);
    // The warning shows again after the automatic end time while volleys are left.
    AdvanceTo(run.timeCount + 500);
    Seconds(0.05);
    EXPECT_TRUE(brain->animator()->isAttackPrepare());
    Seconds(0.6);
    Event(*brain, "DoAttack");
    EXPECT_EQ(skill->shootCount(), 2);
    // Both volleys are spent, so this time the same 500 milliseconds end the skill and remove the
    // marker instead of warning again.
    AdvanceTo(run.timeCount + 500);
    Seconds(0.05);
    EXPECT_EQ(brain->usingSkill(), nullptr);
    EXPECT_EQ(skill->attackWarnInstance(), nullptr);
}

TEST_F(EnemyBossSkillBulletTest, APatternMarkerGivesOneVolleyPerSubMarker)
{
    GameObject* sub = GameObject::Create("Sub");
    GameObject* pattern = GameObject::Create("Pattern");
    WarnGroupTransform* group = pattern->AddComponent<WarnGroupTransform>();
    group->attackWarnPrefab = Ref<GameObject>(sub);
    group->configs.resize(3);
    for (int i = 0; i < 3; ++i) {
        // Sub-markers at x -1, 0 and 1.
        group->configs[static_cast<size_t>(i)].position = {static_cast<float>(i) - 1.0f, 0.0f, 0.0f};
    }
    EnemyBossSkillBullet* skill = BulletBoss([&](EnemyBossSkillBullet& s) {
        s.attackWarnPrefab = Ref<GameObject>(pattern);
        s.muzzleAmount = 5.0f;
    });
    Seconds(0.1);
    ASSERT_NE(skill->attackWarnInstance(), nullptr);
    Event(*brain, "DoAttack");
    // The three sub-markers set the number of volleys in place of the muzzleAmount of 5, and one
    // event fires them all.
    EXPECT_EQ(shots.size(), 3u);
    EXPECT_EQ(skill->shootCount(), 3);
}

TEST_F(EnemyBossSkillBulletTest, ExtraMuzzlesTakeTheNextStepsOfTheFanInOneEvent)
{
    EnemyBossSkillBulletMuzzlePlus* skill = nullptr;
    brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        skill = body->AddComponent<EnemyBossSkillBulletMuzzlePlus>();
        skill->bullet = Ref<GameObject>(bulletPrefab);
        skill->muzzle = Ref<Transform>(body->transform());
        // All three muzzles are the same transform, so the shots differ only by their step in the
        // fan: -30, 0 and 30.
        skill->muzzlePlus = {Ref<Transform>(body->transform()), Ref<Transform>(body->transform())};
        skill->muzzleAmount = 3.0f;
        skill->muzzleAngle = 60.0f;
        b.attackSkills.emplace_back(skill);
    });
    brain->rootObj()->transform()->SetRotation(Math::Identity());
    Seconds(0.1);
    Event(*brain, "DoAttack");
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NEAR(Yaw(shots[0].direction), -30.0f, 1e-3f);
    EXPECT_NEAR(Yaw(shots[2].direction), 30.0f, 1e-3f);
    Event(*brain, "DoAttack"); // the count is past the limit: nothing more
    EXPECT_EQ(shots.size(), 3u);
}

TEST_F(EnemyBossSkillBulletTest, RingAimsLieAroundTheTarget)
{
    GameObject* holder = GameObject::Create("Aim");
    EnemyBossSkillBulletTargetRandom* ring = holder->AddComponent<EnemyBossSkillBulletTargetRandom>();
    ring->randRadiusMin = 2.0f;
    ring->randRadiusMax = 4.0f;
    ring->isRoundTarget = true;
    // The random generator isn't seeded here, so the checks hold for any roll: the aim's distance
    // from the hero stays between the two radii, and the direction is flat and of unit length.
    for (int i = 0; i < 20; ++i) {
        Vector3 start(0.0f);
        Vector3 direction(0.0f, 0.0f, 1.0f);
        Vector3 aim(0.0f);
        ring->DoCaculate(start, direction, hero->transform(), aim);
        const float r = Math::Distance(aim, hero->transform()->position());
        EXPECT_GE(r, 2.0f - 1e-4f);
        EXPECT_LE(r, 4.0f + 1e-4f);
        EXPECT_NEAR(Math::Magnitude(direction), 1.0f, 1e-4f);
        EXPECT_EQ(direction.y, 0.0f);
    }
}

} // namespace
