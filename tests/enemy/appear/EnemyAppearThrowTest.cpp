/*
 * Throws an object to a random spot on a ring around its start and checks the arc, the landing
 * distance and that the callback comes once, when the flight is over.
 */
#include "enemy/appear/EnemyAppearThrow.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

using EnemyAppearThrowTest = TestSupport::EngineTest;

TEST_F(EnemyAppearThrowTest, LandsOnTheRingOnceItsFlightIsOver)
{
    Engine::GameObject* mover = Engine::GameObject::Create("Thrown");
    mover->transform()->SetPosition({2.0f, 0.0f, -1.0f});
    EnemyAppearThrow* appear = mover->AddComponent<EnemyAppearThrow>();
    // Equal bounds fix the random radius at 3; the direction stays random, so the landing is
    // checked by its distance from the start at (2, -1).
    appear->randRadiusMin = 3.0f;
    appear->randRadiusMax = 3.0f;
    appear->throwInfo.speed = 6.0f; // half a second over the 3 units
    int calls = 0;
    appear->StartAppear([&](IEnemyAppearMove* move) {
        EXPECT_EQ(move, appear);
        ++calls;
    });
    Seconds(0.4);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(mover->transform()->position().y, 0.0f); // up in its arc
    Seconds(0.2);
    EXPECT_EQ(calls, 1);
    const Engine::Vector3 at = mover->transform()->position();
    EXPECT_NEAR(std::hypot(at.x - 2.0f, at.z + 1.0f), 3.0f, 0.05f);
    // Well past the landing, to show that the callback is not repeated.
    Seconds(0.5);
    EXPECT_EQ(calls, 1);
}

} // namespace
