/*
 * Checks how homing bullets turn towards their target and when they stop doing so. The Shoot()
 * helper builds a template from a few JSON fields, fetches it and launches it with a base damage
 * of 10000; the tests then read the heading, the hits and the shared counts. Several cases use a
 * speed of 0.001, which keeps the bullet practically in place, so that the bearing to the target
 * stays fixed and a changed heading comes from turning alone.
 */
#include "engine/Transform.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/FollowBullet.h"
#include "support/BulletTest.h"

using Engine::Vector3;

namespace {

class FollowBulletTest : public TestSupport::BulletTest {
protected:
    FollowBullet* Shoot(const Engine::Json& fields, const Vector3& dir, Engine::GameObject* target,
        const BulletExtraInfo::Ptr& extra = nullptr)
    {
        // Copied because the fields are const and still need the type and the obstacle mask.
        Engine::Json component = fields;
        component["type"] = "FollowBullet";
        component["obstacleLayer"] = 1 << kObstacleLayer;
        Engine::GameObject* tmpl = Template({{"name", "Homing"},
            {"components", {component, {{"type", "Engine.SphereCollider"}, {"radius", 0.2}, {"isTrigger", true}}}}});
        FollowBullet* bullet = Fetch<FollowBullet>(tmpl);
        // This object ends when the helper returns, while the bullet flies on for many steps, so
        // its address is good only for the launch. Without a target a null pointer is passed
        // instead.
        const Game::GameTransform aim(target != nullptr ? target->transform() : nullptr);
        bullet->Shoot(nullptr, Vector3(0, 0.5f, 0), dir, target != nullptr ? &aim : nullptr,
            Vector3(0.0f), 10000.0f, Check(), Damage(), extra);
        return bullet;
    }
    // Degrees from +z around the vertical axis, in the range -180 to 180.
    static float Heading(const FollowBullet* b) { return Engine::Math::SignedAngle(Engine::Math::kForward, b->shootDirection, Engine::Math::kUp); }
};

TEST_F(FollowBulletTest, TurnsOntoItsTargetHitsItOnceAndGoesBackToThePool)
{
    // The enemy lies diagonally at (6, 6) and the shot starts along +x, so a bullet that did not
    // turn would miss it.
    Engine::GameObject* enemy = Enemy(Vector3(6, 0.5f, 6));
    // Shot along +x with a flat-lying muzzle direction tipped down: it keeps the horizontal plane.
    FollowBullet* bullet = Shoot({{"speed", 8}, {"shootDirectFollowRatio", 3}}, Vector3(1, -1, 0), enemy);
    EXPECT_FLOAT_EQ(bullet->shootDirection.y, 0.0f);
    Steps(150);
    EXPECT_EQ(HitsOn(enemy), 1);
    EXPECT_FLOAT_EQ(hits[0].damage, 10000.0f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(FollowBulletTest, ConstTurnStopsAtItsBudgetAndOnlyWithinItsDistance)
{
    // 90 degrees a second with a budget of 45: after a second of turning about 45 degrees, no more.
    Engine::GameObject* far = Enemy(Vector3(-40, 0.5f, 0.01f));
    FollowBullet* capped = Shoot({{"speed", 0.001}, {"shootDirectFollowType", 1}, {"shootDirectFollowRatio", 90},
                                     {"shootDirectFollowTotalAngle", 45}},
        Vector3(0, 0, 1), far);
    Steps(100);
    // One step turns 90 * 0.02 = 1.8 degrees, so a tolerance of 2 allows for one step more or
    // less. The target is on the -x side, hence the absolute value.
    EXPECT_NEAR(std::abs(Heading(capped)), 45.0f, 2.0f);

    // Out of its follow distance (6 units away, limit 4) the bullet flies straight.
    Engine::GameObject* side = Enemy(Vector3(6, 0.5f, 0));
    FollowBullet* limited = Shoot({{"speed", 0.001}, {"shootDirectFollowType", 1}, {"shootDirectFollowRatio", 90},
                                      {"shootDirectFollowDistance", 4}},
        Vector3(0, 0, 1), side);
    // Within its follow distance the bullet would have turned by about 36 degrees in these 20
    // steps.
    Steps(20);
    EXPECT_NEAR(Heading(limited), 0.0f, 1e-3f);
}

TEST_F(FollowBulletTest, StopsPursuingADeadTargetAndAfterAPierce)
{
    Engine::GameObject* enemy = Enemy(Vector3(5, 0.5f, 5), 1.0f);
    FollowBullet* bullet = Shoot({{"speed", 0.001}, {"shootDirectFollowRatio", 3}}, Vector3(0, 0, 1), enemy);
    // Destroyed right after launch, before any step has turned the bullet, so the heading should
    // remain at 0.
    Engine::Destroy(enemy);
    Steps(20);
    EXPECT_NEAR(Heading(bullet), 0.0f, 1e-3f);

    // A pierce through the first enemy: the bullet flies straight on past the target behind it.
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    // One pierce: the bullet passes the first enemy and ends at the second. If it still pursued
    // the first, it would turn back instead of reaching the second.
    shot->throwAmount = 1;
    Engine::GameObject* first = Enemy(Vector3(0, 0.5f, 3));
    Engine::GameObject* second = Enemy(Vector3(0, 0.5f, 6));
    FollowBullet* pierce = Shoot({{"speed", 10}, {"shootDirectFollowRatio", 3}}, Vector3(0, 0, 1), first, shot);
    Steps(70);
    EXPECT_EQ(HitsOn(first), 1);
    EXPECT_EQ(HitsOn(second), 1);
    EXPECT_EQ(shot->throwTickCount, 1);
    EXPECT_FALSE(pierce->gameObject()->activeSelf());
}

TEST_F(FollowBulletTest, RedirectsToTheNearestOtherEnemyAndPursuesIt)
{
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    shot->redirectAmount = 1;
    // The two candidates stand 4 and 5 units from this enemy, both inside the default redirect
    // radius of 6, so the nearer one is chosen.
    Engine::GameObject* first = Enemy(Vector3(0, 0.5f, 3));
    Engine::GameObject* near = Enemy(Vector3(4, 0.5f, 3));
    Engine::GameObject* farther = Enemy(Vector3(-5, 0.5f, 3));
    FollowBullet* bullet = Shoot({{"speed", 10}}, Vector3(0, 0, 1), first, shot);
    Steps(100);
    EXPECT_EQ(HitsOn(first), 1);
    EXPECT_EQ(HitsOn(near), 1);
    EXPECT_EQ(HitsOn(farther), 0);
    EXPECT_EQ(shot->redirectTickCount, 1);
    // The single redirect is spent by the first hit, so the second one ends the bullet and returns
    // it to the pool.
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

} // namespace
