/*
 * Checks the markers that show where an attack will go before it lands. A fixture supplies a
 * shooter with a muzzle, a buff owner and an inactive line template; a test sets buffs, calls
 * OnAttackWarn and reads the resulting positions, angles and lengths. Markers are kept between
 * calls, so several tests call again after changing a buff or setting to see them adjust. The rush
 * lane works differently: Play starts it and it grows with time.
 */
#include "enemy/warning/BulletAttackWarn.h"
#include "enemy/warning/EnemyRushWarn.h"
#include "enemy/warning/WarnGroup.h"
#include "enemy/warning/WarnGroupTransform.h"
#include "enemy/warning/WideLineWarn.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "framework/pool/GameObjectPool.h"
#include "skill/owner/BuffOwner.h"
#include "support/BuffTest.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

using namespace Engine;

namespace {

using Type = Skill::BuffOwner::BuffTypeDef;

class WarnMarkerTest : public TestSupport::BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        shooter = GameObject::Create("Shooter");
        owner.gameObject = Ref<GameObject>(shooter);
        muzzle = GameObject::Create("Muzzle")->transform();
        muzzle->SetParent(shooter->transform());
        // The shooter stands at the origin facing +z, so the muzzle is 1 up and 0.5 ahead. The
        // expected lengths and midpoints below build on these numbers.
        muzzle->SetPosition({0.0f, 1.0f, 0.5f});
        line = GameObject::Create("Line");
        line->SetActive(false);
    }

    // One live buff of the type with that value (none for 0), and its parameter.
    void SetBuff(Type type, float value, float param)
    {
        // The old buff is removed before a new one is made, so a type carries one value and not
        // the sum of several.
        if (const auto old = buffs.find(type); old != buffs.end()) {
            owner.RemoveBuff(*old->second);
            buffs.erase(old);
        }
        if (value != 0.0f) {
            buffs[type] = owner.CreateBuff(Keep(Make(type, param, value)));
        }
        // Set for a value of 0 too, so ending a buff also replaces the parameter it left behind.
        owner.SetBuffParam(type, param);
    }

    // Turns the 0 to 360 reading into a signed angle, so a line turned left by 20 reads -20 and
    // not 340.
    static float Yaw(const GameObject* o) { return Math::DeltaAngle(0.0f, o->transform()->eulerAngles().y); }

    GameObject* Wall(const Vector3& at, int layer)
    {
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition(at);
        // The wall is 1 thick, so its face lies 0.5 nearer than its centre. With the centre at y =
        // 0 it spans -2 to 2, which covers the muzzle's height of 1.
        wall->AddComponent<BoxCollider>()->SetSize({40.0f, 4.0f, 1.0f});
        return wall;
    }

    GameObject* shooter = nullptr;
    Transform* muzzle = nullptr;
    GameObject* line = nullptr;
    Skill::BuffOwner owner;
    std::map<Type, Skill::BuffOwner::BuffPtr> buffs;
};

TEST_F(WarnMarkerTest, GroupLaysOneLinePerBulletAndShrinksWithTheBuff)
{
    WarnGroup* group = GameObject::Create("Group")->AddComponent<WarnGroup>();
    group->attackWarnPrefab = Ref<GameObject>(line);
    SetBuff(Type::Type_MultShootAngle, 3.0f, 40.0f);
    group->OnAttackWarn(owner, muzzle, nullptr);
    ASSERT_EQ(group->attackWarnInsts().size(), 3u);
    // The parameter is the whole fan: 40 degrees over the two gaps between three lines gives steps
    // of 20, centred on the muzzle's direction.
    const std::vector<float> yaws = {-20.0f, 0.0f, 20.0f};
    for (size_t i = 0; i < yaws.size(); ++i) {
        EXPECT_NEAR(Yaw(group->attackWarnInsts()[i].get()), yaws[i], 1e-3f) << i;
        EXPECT_EQ(group->attackWarnInsts()[i]->transform()->position(), muzzle->position());
    }
    // The first and last lines are remembered to see which one survives when the group shrinks.
    GameObject* kept = group->attackWarnInsts()[0].get();
    GameObject* dropped = group->attackWarnInsts()[2].get();

    // Sideways spread nests inside each angle: six lines although three bullets leave.
    group->bulletCanMultShootDistance = true;
    SetBuff(Type::Type_MultShootDistance, 2.0f, 1.0f);
    group->OnAttackWarn(owner, muzzle, nullptr);
    EXPECT_EQ(group->attackWarnInsts().size(), 6u);

    // The buffs end: one line along the muzzle, the rest back in the pool.
    SetBuff(Type::Type_MultShootAngle, 0.0f, 0.0f);
    SetBuff(Type::Type_MultShootDistance, 0.0f, 0.0f);
    group->OnAttackWarn(owner, muzzle, nullptr);
    ASSERT_EQ(group->attackWarnInsts().size(), 1u);
    // Lines are reused from the front of the list and given up from its end, so the first one
    // stays in place.
    EXPECT_EQ(group->attackWarnInsts()[0].get(), kept);
    EXPECT_FALSE(dropped->activeSelf());

    // Returning the group returns what it still holds.
    group->gameObject()->SetActive(false);
    EXPECT_TRUE(group->attackWarnInsts().empty());
    EXPECT_FALSE(kept->activeSelf());
}

// A fan of one has no gaps to divide its width by. The line must lie in the middle, not at the
// edge of the 40 degrees, and its position must stay a finite number.
TEST_F(WarnMarkerTest, ASpreadOfOneIsOneLineAlongTheMuzzle)
{
    WarnGroup* group = GameObject::Create("Group")->AddComponent<WarnGroup>();
    group->attackWarnPrefab = Ref<GameObject>(line);
    group->bulletCanMultShootDistance = true;
    SetBuff(Type::Type_MultShootAngle, 1.0f, 40.0f);
    SetBuff(Type::Type_MultShootDistance, 1.0f, 2.0f);
    group->OnAttackWarn(owner, muzzle, nullptr);
    ASSERT_EQ(group->attackWarnInsts().size(), 1u);
    const Transform* sub = group->attackWarnInsts()[0]->transform();
    EXPECT_NEAR(Yaw(sub->gameObject()), 0.0f, 1e-3f);
    EXPECT_EQ(sub->position(), muzzle->position());
    EXPECT_TRUE(std::isfinite(sub->position().x));
}

TEST_F(WarnMarkerTest, PatternMarkersAreShotTargetsAroundTheGroup)
{
    GameObject* groupObj = GameObject::Create("Pattern");
    groupObj->transform()->SetPosition({5.0f, 0.0f, 5.0f});
    // A quarter turn takes +z to +x, so the offsets of 1 and -1 along z end up at x = 6 and x = 4.
    // The second marker's own 180 degrees add up to 270, which reads as -90.
    groupObj->transform()->SetRotation(Math::Euler(0.0f, 90.0f, 0.0f));
    WarnGroupTransform* pattern = groupObj->AddComponent<WarnGroupTransform>();
    pattern->attackWarnPrefab = Ref<GameObject>(line);
    pattern->attackWarnScale = 2.0f;
    pattern->configs.resize(2);
    pattern->configs[0].position = {0.0f, 0.0f, 1.0f};
    pattern->configs[1].position = {0.0f, 0.0f, -1.0f};
    pattern->configs[1].rotation = {0.0f, 180.0f, 0.0f};

    pattern->OnAttackWarn(owner, muzzle, nullptr);
    const auto* list = pattern->GetMultAttackWarns();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    const Vector3 a = (*list)[0]->transform()->position();
    const Vector3 b = (*list)[1]->transform()->position();
    EXPECT_NEAR(a.x, 6.0f, 1e-4f);
    EXPECT_NEAR(a.z, 5.0f, 1e-4f);
    EXPECT_NEAR(b.x, 4.0f, 1e-4f);
    EXPECT_NEAR(Yaw((*list)[1].get()), -90.0f, 1e-3f);
    EXPECT_EQ((*list)[0]->transform()->localScale(), Vector3(2.0f));

    // World axes: the pattern no longer turns with the group.
    pattern->isWorldSpace = true;
    pattern->OnAttackWarn(owner, muzzle, nullptr);
    EXPECT_NEAR((*list)[0]->transform()->position().z, 6.0f, 1e-4f);
}

TEST_F(WarnMarkerTest, WideLaneRunsFromTheBodyToTheWallTheMuzzleFaces)
{
    constexpr int obstacle = 9;
    Wall({0.0f, 0.0f, 10.5f}, obstacle); // faces at z = 10
    GameObject* laneObj = GameObject::Create("Lane");
    WideLineWarn* lane = laneObj->AddComponent<WideLineWarn>();
    // Adding the component switches its object off; the lane appears with the first warning.
    EXPECT_FALSE(laneObj->activeSelf());
    lane->lineWidth = 2.0f;
    lane->obstacleLayer = 1 << obstacle;

    lane->OnAttackWarn(owner, muzzle, nullptr);
    EXPECT_TRUE(laneObj->activeSelf());
    const Vector3 mid = laneObj->transform()->position();
    // The lane is centred between the body at 0 and the wall's face at 10, hence 5 with a length
    // of 10. It lies just above the floor although the muzzle is 1 up.
    EXPECT_NEAR(mid.z, 5.0f, 1e-4f); // from the body at z 0, not the muzzle at 0.5
    EXPECT_NEAR(mid.y, 0.05f, 1e-6f);
    EXPECT_NEAR(laneObj->transform()->localScale().z, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(laneObj->transform()->localScale().x, 2.0f);

    // Another layer does not block: the lane runs its full distance.
    lane->obstacleLayer = 1 << (obstacle + 1);
    lane->OnAttackWarn(owner, muzzle, nullptr);
    // The probe reaches 100 from the muzzle, and the 0.5 between body and muzzle is added to it.
    EXPECT_NEAR(laneObj->transform()->localScale().z, 100.5f, 1e-3f);
}

TEST_F(WarnMarkerTest, BounceLineFollowsTheReboundBuff)
{
    constexpr int obstacle = 9;
    Wall({0.0f, 0.0f, 10.5f}, obstacle);
    // A wall behind the shooter gives the first rebound something to hit.
    Wall({0.0f, 0.0f, -10.5f}, obstacle);
    GameObject* pathObj = GameObject::Create("Path");
    BulletAttackWarn* path = pathObj->AddComponent<BulletAttackWarn>();
    path->lineRenderer = Ref<LineRenderer>(pathObj->AddComponent<LineRenderer>());
    path->obstacleLayer = 1 << obstacle;

    path->OnAttackWarn(owner, muzzle, nullptr);
    EXPECT_EQ(path->lineRenderer->positionCount(), 2); // one leg to the first wall
    SetBuff(Type::Type_ShootRebound, 1.5f, 0.0f);       // rounds up to two rebounds
    path->OnAttackWarn(owner, muzzle, nullptr);
    // The line has a start, one point per rebound and an end: 1.5 becomes 2, so 4 points. It runs
    // from the muzzle to z = 10, back to -10 and forward again.
    EXPECT_EQ(path->lineRenderer->positionCount(), 4);
    EXPECT_NEAR(path->lineRenderer->GetPosition(2).z, -10.0f, 1e-3f);
}

TEST_F(WarnMarkerTest, RushLaneGrowsOnceAndPlaysAgainAfterItsReturn)
{
    GameObject* rushObj = GameObject::Create("Rush");
    rushObj->AddComponent<LineRenderer>();
    // The marker looks for a line renderer and a child named "quad", so both are in place before
    // it is added.
    GameObject::Create("quad")->transform()->SetParent(rushObj->transform());
    EnemyRushWarn* rush = rushObj->AddComponent<EnemyRushWarn>();
    rush->extendTime = 0.5f;
    EXPECT_FALSE(rushObj->activeSelf());

    rush->Play(8.0f, 1.0f);
    // A lane that is still playing refuses a second start by throwing.
    EXPECT_THROW(rush->Play(8.0f, 1.0f), std::runtime_error);
    Seconds(0.25);
    // After half of the extend time the lane should be near half of 8, which is 4; the bounds
    // leave room for a frame or so either way.
    EXPECT_GT(rush->length(), 3.0f);
    EXPECT_LT(rush->length(), 5.0f);
    Seconds(0.3);
    // 0.55 seconds are past the 0.5 of growth, so the lane now holds its full length instead of
    // overshooting it.
    EXPECT_EQ(rush->state(), EnemyRushWarn::State::Last);
    EXPECT_FLOAT_EQ(rush->length(), 8.0f);
    EXPECT_FLOAT_EQ(rushObj->transform()->Find("quad")->localScale().y, 8.0f);

    // Switching the object off ends the run, after which Play is accepted again.
    rushObj->SetActive(false);
    EXPECT_NO_THROW(rush->Play(4.0f, 1.0f));

    // Without its parts the marker's creation fails loudly, and it then plays nothing.
    EnemyRushWarn* broken = GameObject::Create("Broken")->AddComponent<EnemyRushWarn>();
    EXPECT_EQ(log.Count("Can't find LineRenderer Component or Quad transform"), 1);
    EXPECT_NO_THROW(broken->Play(4.0f, 1.0f));
    EXPECT_EQ(broken->state(), EnemyRushWarn::State::Invisible);
    // A few frames are run to see that the marker without parts also gets through its updates.
    Seconds(0.1);
}

} // namespace
