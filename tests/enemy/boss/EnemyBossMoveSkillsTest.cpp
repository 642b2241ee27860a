/*
 * Drives two boss move skills through a real brain: runs that rebound from walls, and a burrow
 * that resurfaces at a map point. Each test lays out ground, walls and a hero first, since the
 * boss aims at the hero and plans its run from the colliders it finds. The skill is then built
 * inside the MakeBoss callback, a short wait lets the brain pick it, and its planned targets are
 * compared with positions worked out by hand. Frames are stepped with Seconds, while the
 * millisecond timer of the burrow is moved separately with AdvanceTo.
 */
#include "BossFixture.h"
#include "battle/map/MapConfig.h"
#include "battle/room/RoomParam.h"
#include "enemy/boss/EnemyBossSkillReboundRun.h"
#include "enemy/boss/EnemyBossSkillUnderGround.h"
#include "enemy/registry/EnemyController.h"
#include "engine/physics/BoxCollider.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/squad/PlayerController.h"

#include <cmath>
#include <memory>

using namespace Engine;

namespace {

class EnemyBossMoveSkillsTest : public BossTest::BossFixture {
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        GameObject::Create("Enemies")->AddComponent<EnemyController>();
        // The mask has bit 9 set, so a box counts as an obstacle only when it is put on layer 9,
        // as the walls below are.
        PlayerController::getInstance()->obstacleLayer = 1 << 9;
    }

    static void Box(const Vector3& centre, const Vector3& size, int layer)
    {
        GameObject* box = GameObject::Create("Box");
        box->SetLayer(layer);
        box->transform()->SetPosition(centre);
        box->AddComponent<BoxCollider>()->SetSize(size);
    }

    // The slab is 1 thick and centred at y -0.5, which puts its top face at y 0, the height the
    // heroes stand on. It lies on layer 0, outside the obstacle mask.
    static void Ground(float size) { Box({0.0f, -0.5f, 0.0f}, {size, 1.0f, size}, 0); }

    // Walls of the obstacle layer with their inner faces at +-8.
    static void SquareRoom()
    {
        Ground(40.0f);
        Box({0.0f, 1.5f, 8.5f}, {40.0f, 3.0f, 1.0f}, 9);
        Box({0.0f, 1.5f, -8.5f}, {40.0f, 3.0f, 1.0f}, 9);
        Box({8.5f, 1.5f, 0.0f}, {1.0f, 3.0f, 40.0f}, 9);
        Box({-8.5f, 1.5f, 0.0f}, {1.0f, 3.0f, 40.0f}, 9);
    }

    // Stores the brain in the fixture and returns the skill. The long attackWait keeps the brain
    // from starting the skill again before a test has seen usingSkill() go back to null.
    EnemyBossSkillReboundRun* Runner(int repeat, float distanceMin = 3.0f)
    {
        EnemyBossSkillReboundRun* skill = nullptr;
        brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
            skill = body->AddComponent<EnemyBossSkillReboundRun>();
            skill->repeatAttack = repeat;
            skill->impactDistanceMin = distanceMin;
            b.attackWait = 5.0f;
            b.attackSkills.emplace_back(skill);
        });
        return skill;
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    EnemyAttackSkill* brain = nullptr;
};

TEST_F(EnemyBossMoveSkillsTest, ReboundRunsGoWallToWallAlongEachReflection)
{
    SquareRoom();
    Hero({2.0f, 0.0f, 4.0f}); // the boss turns to it: the first run heads along (1, 0, 2)
    EnemyBossSkillReboundRun* skill = Runner(2);
    Seconds(0.1);
    ASSERT_EQ(brain->usingSkill(), skill);
    // One agent radius (0.5) short of the far wall, then back off it.
    const float r = 0.5f / std::sqrt(5.0f);
    // The ray from the origin along (1, 0, 2) meets the wall face z = 8 at (4, 0, 8). Going back
    // 0.5 along a direction of length sqrt(5) takes r off x and 2r off z.
    ExpectNear(skill->impactTargetPosition(), {4.0f - r, 0.0f, 8.0f - 2.0f * r});
    ExpectNear(skill->impactTargetDirection(), Math::Normalize(Vector3(1.0f, 0.0f, -2.0f)));

    Vector3 secondEnd(0.0f);
    // The 200 steps of 0.02 cap the wait at 4 seconds, so a skill that doesn't end fails the
    // checks below instead of hanging the test.
    for (int i = 0; i < 200 && brain->usingSkill() != nullptr; ++i) {
        Seconds(0.02);
        // A count of 1 means the first run is over and the second is under way, so the target read
        // here is the end of the second run.
        if (skill->attackCount() == 1) {
            secondEnd = skill->impactTargetPosition();
        }
    }
    EXPECT_EQ(brain->usingSkill(), nullptr);
    EXPECT_EQ(skill->attackCount(), 2);
    EXPECT_NEAR(secondEnd.x, 8.0f - r, 1e-3f); // the second run ends at the side wall
    // The side wall turns only x around: (1, 0, -2) becomes (-1, 0, -2). The reflection is set
    // even though no third run follows.
    ExpectNear(skill->impactTargetDirection(), Math::Normalize(Vector3(-1.0f, 0.0f, -2.0f)));
}

TEST_F(EnemyBossMoveSkillsTest, ARunTooShortTurnsAtTheWallAndOneWithNowhereToGoStays)
{
    Ground(40.0f);
    // The near wall's face is at 2.5 - 0.5 = 2, which leaves 2 - 0.5 = 1.5 for the run. The far
    // wall's face is at -8, so the run backwards ends at -8 + 0.5 = -7.5.
    Box({0.0f, 1.5f, 2.5f}, {40.0f, 3.0f, 1.0f}, 9);
    Box({0.0f, 1.5f, -8.5f}, {40.0f, 3.0f, 1.0f}, 9);
    Hero({0.0f, 0.0f, 1.0f});
    EnemyBossSkillReboundRun* skill = Runner(1);
    Seconds(0.1);
    ASSERT_EQ(brain->usingSkill(), skill);
    // 1.5 units to the wall is below the minimum of 3: planned again from there, backwards.
    ExpectNear(skill->impactTargetPosition(), {0.0f, 0.0f, -7.5f});
}

TEST_F(EnemyBossMoveSkillsTest, ARunIntoOpenSpaceWithoutGroundStaysPut)
{
    // The ground reaches only 2 units from the boss on each side, and there is no wall to stop a
    // run.
    Ground(4.0f);
    Hero({0.0f, 0.0f, 1.0f});
    EnemyBossSkillReboundRun* skill = Runner(1);
    Seconds(0.1);
    // A run of length 0 arrives at once.
    EXPECT_EQ(skill->attackCount(), 1);
    EXPECT_EQ(brain->usingSkill(), nullptr);
    ExpectNear(skill->impactTargetPosition(), {0.0f, 0.0f, 0.0f});
    ExpectNear(brain->rootObj()->transform()->position(), {0.0f, 0.0f, 0.0f});
}

TEST_F(EnemyBossMoveSkillsTest, BurrowHidesTheBossAndItResurfacesAtARoomPoint)
{
    Ground(40.0f);
    Hero({0.0f, 0.0f, 3.0f});
    GameObject* mapObject = GameObject::Create("Map");
    // The map object is kept inactive until its point groups are filled in, so activation finds
    // them complete.
    mapObject->SetActive(false);
    mapObject->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    Game::MapConfig* map = mapObject->AddComponent<Game::MapConfig>();
    Game::MapConfig::MapPoints group;
    // The skill below asks for key 5 with isRoomGroupKey set, and the room's sequence is 2, which
    // gives 2 * 1000 + 5 = 2005.
    group.groupKey = 2005; // group 5 of the room of sequence 2
    group.points = {{0.0f, 0.0f, 5.0f}};
    map->pointConfig = std::vector<Game::MapConfig::MapPoints>{group};
    mapObject->SetActive(true);
    GameGlobalParam::getInstance()->roomParams = std::make_shared<Game::RoomParam>();
    GameGlobalParam::getInstance()->roomParams->roomSeqId = 2;

    EnemyBossSkillUnderGround* skill = nullptr;
    brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        skill = body->AddComponent<EnemyBossSkillUnderGround>();
        skill->pointGroupKey = 5;
        skill->isRoomGroupKey = true;
        skill->underGroundTime = 1000;
        skill->animaGroundIn = 2;
        skill->animaGroundOut = 3;
        skill->underGroundLayerMask = 1 << 12;
        b.attackWait = 5.0f;
        b.attackSkills.emplace_back(skill);
    });
    GameObject* root = brain->rootObj();
    // Kept because the burrow replaces the layer and has to put this one back at the end.
    const int layer = root->layer();
    Seconds(0.1);
    ASSERT_EQ(brain->usingSkill(), skill);
    EXPECT_EQ(root->layer(), 12);
    EXPECT_EQ(brain->animator()->attackStyle(), 2);

    skill->OnGroundIn();
    // The point is relative to the map: (10, 0, 0) + (0, 0, 5). The boss is already moved while
    // its zero scale hides it.
    EXPECT_EQ(root->transform()->position(), Vector3(10.0f, 0.0f, 5.0f));
    EXPECT_EQ(root->transform()->localScale(), Vector3(0.0f));
    // One millisecond short of underGroundTime, so the boss must still be hidden; the single
    // millisecond added below brings it back.
    AdvanceTo(Now() + 999);
    Seconds(0.05);
    EXPECT_EQ(root->transform()->localScale(), Vector3(0.0f));
    AdvanceTo(Now() + 1);
    Seconds(0.05);
    EXPECT_EQ(root->transform()->localScale(), Vector3(1.0f));
    EXPECT_EQ(brain->animator()->attackStyle(), 3);
    EXPECT_EQ(brain->usingSkill(), skill); // until the resurfacing clip says so

    skill->OnGroundOut();
    EXPECT_EQ(root->layer(), layer);
    EXPECT_EQ(brain->usingSkill(), nullptr);
}

} // namespace
