/*
 * Fires lasers and lightning bolts past walls and units and checks hits, line points and the
 * return to the pool. Each test builds a template, fetches a bullet from it and calls Shoot, which
 * deals its damage within the call. Steps then runs the frames that move and end the line. Hits
 * arrive through the Damage() callback and are counted per unit by HitsOn.
 */
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/LaserBullet.h"
#include "hero/bullet/LightingBullet.h"
#include "support/BulletTest.h"

using Engine::Vector3;

namespace {

class LaserBulletTest : public TestSupport::BulletTest {
protected:
    LaserBullet* Laser()
    {
        // The ref values name children of this same template, so Inner and Outer must be spelled
        // alike in both places.
        Engine::GameObject* tmpl = Template({{"name", "Laser"},
            {"components", {{{"type", "LaserBullet"}, {"lineInner", {{"ref", "Inner"}}}, {"lineOuter", {{"ref", "Outer"}}},
                               {"targetLayer", 1 << kEnemyLayer}, {"obstacleLayer", 1 << kObstacleLayer}}}},
            {"children", {{{"name", "Inner"}, {"components", {{{"type", "Engine.LineRenderer"}}}}},
                             {{"name", "Outer"}, {"components", {{{"type", "Engine.LineRenderer"}}}}}}}});
        return Fetch<LaserBullet>(tmpl);
    }
};

TEST_F(LaserBulletTest, HitsAlongItsWidthUpToAWallAndAlwaysTheAimedUnit)
{
    // Fills z from 4.75 to 5.25 and x from -3 to 3. It shields the unit at z = 7; the one at z = 8
    // stands behind it too and is hit because it is the target.
    Wall(Vector3(0, 0.5f, 5), Vector3(6, 2, 0.5f));
    Engine::GameObject* inWidth = Enemy(Vector3(0, 0.5f, 3));
    Engine::GameObject* behindWall = Enemy(Vector3(0, 0.5f, 7));
    Engine::GameObject* aimed = Enemy(Vector3(1, 0.5f, 8));
    Engine::GameObject* shooter = Shooter(Vector3(0, 0.5f, 0));
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    shot->laserEnhance = 500;
    LaserBullet* laser = Laser();
    const Game::GameTransform target(aimed->transform());
    laser->Shoot(shooter->transform(), Vector3(0, 0.5f, 0.5f), Vector3(0, 0, 1), &target, Vector3(1, 0.5f, 8), 12.0f,
        Check(), Damage(), shot);
    EXPECT_EQ(HitsOn(inWidth), 1);
    EXPECT_EQ(HitsOn(behindWall), 0);
    EXPECT_EQ(HitsOn(aimed), 1);
    // Read before any step, so Shoot itself must set the widths.
    EXPECT_FLOAT_EQ(laser->currentInnerWidth(), 0.3f);
    EXPECT_FLOAT_EQ(laser->currentOuterWidth(), 0.75f);
    EXPECT_FLOAT_EQ(laser->lineInner->startWidth, 0.3f);

    // Grow, hold and fade (2.5 s), then back to the pool; no damage after the shot.
    Steps(100);
    EXPECT_TRUE(laser->gameObject()->activeSelf());
    Steps(30);
    EXPECT_FALSE(laser->gameObject()->activeSelf());
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(LaserBulletTest, TheLineFollowsTheTurningShooterAndEndsWhenTheShooterGoes)
{
    Engine::GameObject* shooter = Shooter(Vector3(0, 0.5f, 0));
    LaserBullet* laser = Laser();
    laser->Shoot(shooter->transform(), Vector3(0, 0.5f, 0.5f), Vector3(0, 0, 1), nullptr, Vector3(0, 0.5f, 8), 12.0f,
        Check(), Damage(), nullptr);
    Steps(60);
    // A quarter turn about y carries the muzzle offset (0, 0, 0.5) to (0.5, 0, 0), hence the start
    // expected below.
    shooter->transform()->SetRotation(Engine::Math::Euler(0, 90, 0));
    Steps(1);
    const Engine::LineRenderer& line = *laser->lineInner;
    ASSERT_EQ(line.positionCount(), 2);
    EXPECT_NEAR(line.GetPosition(0).x, 0.5f, 1e-4f);
    EXPECT_NEAR(line.GetPosition(0).z, 0.0f, 1e-4f);
    // The aim point stays: the beam still points toward +z from its new start.
    EXPECT_GT(line.GetPosition(1).z, 5.0f);

    // Only 61 steps have run, and the first test finds a laser still active after 100, so the end
    // here comes from the lost shooter.
    Engine::Destroy(shooter);
    Steps(2);
    EXPECT_FALSE(laser->gameObject()->activeSelf());
}

TEST_F(LaserBulletTest, LightningStrikesItsTargetWhateverTheCheckWithOnePointPerUnit)
{
    Engine::GameObject* shooter = Shooter(Vector3(0, 0.5f, 0));
    struct Case {
        float distance;
        int points;
    };
    // Both counts fit the whole units of the distance plus two ends: 0.5 gives 0 + 2, 3.7 gives 3
    // + 2.
    const Case cases[] = {{0.5f, 2}, {3.7f, 5}};
    for (const Case& c : cases) {
        Engine::GameObject* enemy = Enemy(Vector3(0, 0.5f, c.distance));
        Engine::GameObject* tmpl = Template({{"name", "Bolt"},
            {"components", {{{"type", "LightingBullet"}}, {{"type", "Engine.LineRenderer"}}}}});
        LightingBullet* bolt = Fetch<LightingBullet>(tmpl);
        const Game::GameTransform target(enemy->transform());
        // The check turns down every unit and the aim point is the origin, so the hit and the
        // line's end can come from the target alone.
        bolt->Shoot(shooter->transform(), Vector3(0, 0.5f, 0), Vector3(0, 0, 1), &target, Vector3(0.0f), 9.0f,
            [](Engine::GameObject*) { return false; }, Damage(), nullptr);
        EXPECT_EQ(HitsOn(enemy), 1) << c.distance;
        Steps(1);
        const Engine::LineRenderer& line = *bolt->gameObject()->GetComponent<Engine::LineRenderer>();
        EXPECT_EQ(line.positionCount(), c.points) << c.distance;
        EXPECT_EQ(line.GetPosition(0), Vector3(0, 0.5f, 0));
        EXPECT_EQ(line.GetPosition(c.points - 1), Vector3(0, 0.5f, c.distance));
        Steps(15);
        EXPECT_FALSE(bolt->gameObject()->activeSelf()) << c.distance;
    }
}

} // namespace
