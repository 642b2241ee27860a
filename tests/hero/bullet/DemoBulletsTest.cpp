/*
 * Loads demo bullet assets and fires them through the common IBullet interface, checking that a
 * homing, a lobbed and a beam bullet each score exactly one hit. Here the behaviour comes from the
 * assets and the layer masks on PlayerController, so the masks are set before a bullet is fetched.
 */
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/IBullet.h"
#include "hero/squad/PlayerController.h"
#include "support/BulletTest.h"

using Engine::Vector3;

namespace {

class DemoBulletsTest : public TestSupport::BulletTest {
protected:
    void SetUp() override
    {
        BulletTest::SetUp();
        // The demo battle's layers.
        PlayerController::getInstance()->enemyLayer = 2048;
        PlayerController::getInstance()->obstacleLayer = 512;
    }
    IBullet* Demo(const char* path)
    {
        Engine::GameObject* tmpl = Engine::Resources::LoadTemplate(path);
        EXPECT_NE(tmpl, nullptr) << path;
        // EXPECT_NE does not stop the test, so a missing asset still has to be turned into null
        // here, which the caller then asserts on.
        return tmpl != nullptr ? Fetch<IBullet>(tmpl) : nullptr;
    }
};

TEST_F(DemoBulletsTest, TheDemoHomingLobbedAndBeamBulletsHitTheirTargets)
{
    Engine::GameObject* shooter = Shooter(Vector3(0, 0.5f, 0));
    struct Case {
        const char* path;
        Vector3 enemyAt;
        int steps;
    };
    // The beam gets a single step because it hits at once. It is shot along +z at an enemy at z =
    // -6, so it cannot be following the shot direction.
    const Case cases[] = {
        {"Bullets/HomingBullet", Vector3(4, 0.5f, 4), 60},
        {"Bullets/LobGrenade", Vector3(-5, 0.5f, 0), 80},
        {"Bullets/LaserBeam", Vector3(0, 0.5f, -6), 1},
    };
    for (const Case& c : cases) {
        Engine::GameObject* enemy = Enemy(c.enemyAt);
        IBullet* bullet = Demo(c.path);
        ASSERT_NE(bullet, nullptr);
        const Game::GameTransform target(enemy->transform());
        // Shot off to the side: the homing one has to turn.
        bullet->Shoot(shooter->transform(), Vector3(0, 0.5f, 0), Vector3(0, 0, 1), &target,
            Vector3(c.enemyAt.x, 0.0f, c.enemyAt.z), 10000.0f, Check(), Damage(), nullptr);
        Steps(c.steps);
        EXPECT_EQ(HitsOn(enemy), 1) << c.path;
    }
}

} // namespace
