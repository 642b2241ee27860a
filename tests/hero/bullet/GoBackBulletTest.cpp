/*
 * Checks a bullet that flies out, pauses, and then returns to its shooter. The tests step through
 * the phases and tell them apart by isGoBack(), which is already true during the pause, and by
 * which of the three child models is shown. With 0.02 s a step, each step count places the check
 * just before or after a change of phase. Other cases cover a turn caused by a wall, an arc of no
 * length, and a flight that never turns.
 */
#include "engine/Transform.h"
#include "hero/bullet/GoBackBullet.h"
#include "support/BulletTest.h"

using Engine::Vector3;

namespace {

class GoBackBulletTest : public TestSupport::BulletTest {
protected:
    GoBackBullet* Make(Engine::Json fields)
    {
        fields["type"] = "GoBackBullet";
        fields["obstacleLayer"] = 1 << kObstacleLayer;
        // The order matters: index 0 is shown on the way out, 1 during the pause and 2 on the way
        // back. All three children start inactive, so a visible one was switched on by the bullet.
        fields["bulletModel"] = {{{"ref", "Out"}}, {{"ref", "Paused"}}, {{"ref", "Back"}}};
        Engine::GameObject* tmpl = Template({{"name", "Boomerang"},
            {"components", {fields, {{"type", "Engine.SphereCollider"}, {"radius", 0.2}, {"isTrigger", true}}}},
            {"children", {{{"name", "Out"}, {"active", false}}, {{"name", "Paused"}, {"active", false}},
                             {{"name", "Back"}, {"active", false}}}}});
        return Fetch<GoBackBullet>(tmpl);
    }
    static int Look(const GoBackBullet* b)
    {
        // Returns the index of the visible model, -1 if none is shown, and 9 if several are, so a
        // model left on by an earlier phase fails the comparison.
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (b->bulletModel[static_cast<size_t>(i)]->activeSelf()) {
                shown = shown == -1 ? i : 9; // 9: more than one
            }
        }
        return shown;
    }
};

TEST_F(GoBackBulletTest, FliesOutPausesComesBackToItsShooterAndVanishes)
{
    Engine::GameObject* shooter = Shooter(Vector3(0, 0.5f, 0));
    // 0.25 units a step: exactly 4 units out after 16 steps.
    GoBackBullet* b = Make({{"goSpeed", 12.5}, {"backSpeed", 10}, {"goMaxDistance", 4}, {"delayGoBack", 0.2}});
    b->Shoot(shooter->transform(), Vector3(0, 0.5f, 0), Vector3(0, 0, 1), nullptr, Vector3(0.0f), 1.0f, Check(),
        Damage(), nullptr);
    // The outward model is visible as soon as Shoot() returns, before any step has run.
    EXPECT_EQ(Look(b), 0);
    Steps(15);
    EXPECT_FALSE(b->isGoBack());
    Steps(1);
    EXPECT_TRUE(b->isGoBack());
    EXPECT_EQ(Look(b), 1);
    EXPECT_FLOAT_EQ(b->transform()->position().z, 4.0f);
    // 13 steps are 0.26 s: the pause takes 0.2 s and the rest is spent flying back.
    Steps(13); // the pause, then the way back
    EXPECT_EQ(Look(b), 2);
    EXPECT_LT(b->transform()->position().z, 4.0f);
    // The shooter walked off to the side: the bullet follows it home.
    shooter->transform()->SetPosition(Vector3(3, 0.5f, 0));
    // 0.8 s at speed 10 covers up to 8 units, more than the distance to the shooter's new place.
    Steps(40);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // No enemy was placed, so reaching the shooter must not count as a hit.
    EXPECT_TRUE(hits.empty());
}

TEST_F(GoBackBulletTest, PhaseEdges)
{
    Engine::GameObject* shooter = Shooter(Vector3(0, 0.5f, 0));
    // A negative vanish distance: gone as soon as the pause ends, without coming back.
    GoBackBullet* quick = Make({{"goSpeed", 12.5}, {"goMaxDistance", 1}, {"disappearDistanceToSelf", -1}});
    quick->Shoot(shooter->transform(), Vector3(0, 0.5f, 0), Vector3(0, 0, 1), nullptr, Vector3(0.0f), 1.0f,
        Check(), Damage(), nullptr);
    // 4 steps of 0.25 units reach the turning distance of 1.
    Steps(4);
    EXPECT_TRUE(quick->isGoBack());
    Steps(1);
    EXPECT_FALSE(quick->gameObject()->activeSelf());

    // An arc aimed at its own muzzle reaches its end in the first step.
    GoBackBullet* arc = Make({{"goSpeed", 10}, {"parabolaGo", true}, {"delayGoBack", 5}});
    arc->Shoot(shooter->transform(), Vector3(2, 0.5f, 2), Vector3(0, 0, 1), nullptr, Vector3(2, 0.5f, 2), 1.0f,
        Check(), Damage(), nullptr);
    Steps(1);
    EXPECT_TRUE(arc->isGoBack());
    EXPECT_EQ(arc->transform()->position(), Vector3(2, 0.5f, 2));

    // Without a turning distance and with no obstacle it flies until its lifetime ends.
    GoBackBullet* endless = Make({{"goSpeed", 10}, {"maxDurationTime", 1}});
    endless->Shoot(shooter->transform(), Vector3(0, 0.5f, 0), Vector3(0, 0, -1), nullptr, Vector3(0.0f), 1.0f,
        Check(), Damage(), nullptr);
    // 45 steps are 0.9 s of the 1 s lifetime; ten more pass it.
    Steps(45);
    EXPECT_FALSE(endless->isGoBack());
    EXPECT_TRUE(endless->gameObject()->activeSelf());
    Steps(10);
    EXPECT_FALSE(endless->gameObject()->activeSelf());
}

TEST_F(GoBackBulletTest, AnObstacleTurnsItAndTheFirstEnemyOnTheWayBackEndsIt)
{
    Engine::GameObject* shooter = Shooter(Vector3(0, 0.5f, 0));
    // The wall is 1 unit deep, so its near face is at z = 5.5. No goMaxDistance is set, which
    // leaves the wall as the cause of the turn.
    Wall(Vector3(0, 0.5f, 6), Vector3(4, 2, 1));
    GoBackBullet* b = Make({{"goSpeed", 10}, {"backSpeed", 10}});
    b->Shoot(shooter->transform(), Vector3(0, 0.5f, 0), Vector3(0, 0, 1), nullptr, Vector3(0.0f), 50.0f, Check(),
        Damage(), nullptr);
    Steps(30);
    EXPECT_TRUE(b->isGoBack());
    // Placed only after the turn and measured from the bullet's current position, so that the
    // outward flight cannot meet them and both lie on the way back.
    Engine::GameObject* enemy = Enemy(b->transform()->position() - Vector3(0, 0, 2));
    Engine::GameObject* behind = Enemy(b->transform()->position() - Vector3(0, 0, 3.5f));
    // Up to 6 units of flight would take the bullet past both enemies, so the missing second hit
    // shows that the first one ended it.
    Steps(30);
    EXPECT_EQ(HitsOn(enemy), 1);
    EXPECT_EQ(HitsOn(behind), 0);
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

} // namespace
