/*
 * Checks how thrown pets fly, land and come to life, and what ends a flight early. The fixture
 * lays a floor, adds one hero and builds a bare pet; Throw hands a fresh copy to a
 * LogicPetSpawnThrow, which keeps it in flights() until it lands. A pet in the air is not
 * initialized and not in activePets; landing changes both. Landing points come from the run's
 * shared random generator, so tests copy it before the throw to know the draws in advance.
 */
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/pet/LogicPetSpawnThrow.h"
#include "hero/pet/PetCtrl.h"
#include "hero/squad/PlayerController.h"
#include "support/BulletTest.h"

#include <algorithm>
#include <cmath>

using Engine::Vector3;

namespace {

class PetThrowTest : public TestSupport::BulletTest {
protected:
    void SetUp() override
    {
        BulletTest::SetUp();
        AddHero(1, 1000, 1000, 100);
        // One unit thick and centred at -0.5, the floor has its top at y = 0, where the tests
        // expect pets to land. It reaches 15 units from the origin along x and z.
        Wall(Vector3(0, -0.5f, 0), Vector3(30, 1, 30), kGroundLayer);
        EnemyController* registry = EnemyController::getInstance();
        if (registry == nullptr) {
            registry = Engine::GameObject::Create("EnemyController")->AddComponent<EnemyController>();
        }
        // Set whether the registry was found or just made, so the mask does not depend on what
        // existed before.
        registry->collisionMask = 1 << kObstacleLayer;
        // Without a PetRun, nothing here walks the pet away from its landing point before the
        // position is compared.
        _pet = Template({{"name", "Pet"}, {"components", {{{"type", "Game.PetCtrl"}}}}});
    }
    // Each call makes a separate object with its own flights. It is not attached to the hero, so
    // either can be destroyed without the other.
    Game::LogicPetSpawnThrow& Thrower()
    {
        auto* thrower = Engine::GameObject::Create("Throw")->AddComponent<Game::LogicPetSpawnThrow>();
        thrower->self = &heroes[0]->GetComponent<Game::PlayerCtrl>()->logic;
        return *thrower;
    }
    // Does not call Initialize, unlike a pet made by hand: the thrower does that on landing, and
    // calling it here would defeat the checks on flying pets.
    Game::PetCtrl* Throw(Game::LogicPetSpawnThrow& thrower, const Vector3& from)
    {
        Engine::GameObject* pet = Engine::Instantiate(_pet, from, Engine::Math::Identity());
        thrower.DoSpawn(pet, nullptr);
        return pet->GetComponent<Game::PetCtrl>();
    }
    static bool Listed(const Game::PetCtrl* pet)
    {
        const auto& pets = PlayerController::getInstance()->activePets;
        return std::find(pets.begin(), pets.end(), &pet->logic) != pets.end();
    }
    static Game::GameRandom& Rand() { return *Game::GameLogicGlobal::getInstance()->rand; }

    Engine::GameObject* _pet = nullptr;
};

TEST_F(PetThrowTest, APetFliesAnArcToTheDrawnPointAndComesToLifeWhenItLands)
{
    Game::LogicPetSpawnThrow& thrower = Thrower();
    // A copy, not a reference: drawing from it leaves the run's generator where it was, so the
    // throw gets the same two numbers.
    Game::GameRandom next = Rand();
    const int a = next.Range(0, 1000);
    const int b = next.Range(0, 1000);
    // The first draw gives the angle, with 1000 as a full turn, and the second a length from 2 to
    // 5. With a = 250 and b = 500 the angle is a quarter turn and the length 3.5, so the target is
    // (0, 0, 3.5).
    const float length = 2.0f + 3.0f * static_cast<float>(b) / 1000.0f;
    const float angle = static_cast<float>(a) * 3.14159265f / 500.0f;
    const Vector3 expected(std::cos(angle) * length, 0.0f, std::sin(angle) * length);

    Game::PetCtrl* pet = Throw(thrower, Vector3(0.0f));
    ASSERT_EQ(thrower.flights().size(), 1u);
    const auto& f = thrower.flights()[0];
    EXPECT_NEAR(Engine::Math::Distance(f.targetPosition, expected), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(f.throwTime1, 0.5f);
    EXPECT_FLOAT_EQ(f.throwHeight, 2.5f);
    EXPECT_FALSE(pet->logic.info.initialized); // only a flying object until it lands
    // Half a second is the rising part, so the pet is at its peak of 2.5. The fall takes as long
    // again, and 1.05 s in total is just past landing.
    Seconds(0.5);
    EXPECT_NEAR(pet->transform()->position().y, 2.5f, 0.01f);
    EXPECT_FALSE(Listed(pet));
    Seconds(0.55);
    EXPECT_TRUE(thrower.flights().empty());
    EXPECT_NEAR(Engine::Math::Distance(pet->transform()->position(), expected), 0.0f, 1e-4f);
    EXPECT_TRUE(pet->logic.info.initialized);
    EXPECT_TRUE(Listed(pet));

    // A fixed push of 10 forward: every throw is clamped to the longest, leaning forward.
    Game::LogicPetSpawnThrow& pushed = Thrower();
    // The drawn offset is at most 5 long, so z is at least 10 - 5 = 5 and the sum is never shorter
    // than the limit of 5, whatever the draw.
    pushed.throwConstPower = Vector3(0, 0, 10);
    Throw(pushed, Vector3(0.0f));
    const Vector3 o = pushed.flights()[0].targetPosition;
    EXPECT_NEAR(Engine::Math::Magnitude(o), 5.0f, 1e-4f);
    EXPECT_GT(o.z, 0.0f);
}

TEST_F(PetThrowTest, TwoPetsThrownTogetherBothLand)
{
    Game::LogicPetSpawnThrow& thrower = Thrower();
    Game::PetCtrl* first = Throw(thrower, Vector3(0.0f));
    Seconds(0.3);
    Game::PetCtrl* second = Throw(thrower, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(thrower.flights().size(), 2u);
    // The first pet is now 1.1 s into its one-second flight and has landed; the second, thrown 0.3
    // s later, has flown only 0.8 s.
    Seconds(0.8);
    EXPECT_TRUE(first->logic.info.initialized);
    EXPECT_FALSE(second->logic.info.initialized);
    Seconds(0.5);
    EXPECT_TRUE(second->logic.info.initialized);
    EXPECT_TRUE(Listed(first) && Listed(second));
}

TEST_F(PetThrowTest, WithNowhereToLandThePetDropsStraightDownAfterFiveTries)
{
    Game::LogicPetSpawnThrow& thrower = Thrower();
    // Copied before the throw and moved on by ten draws, five tries of two. If the next number
    // then matches the run's, the throw used exactly that many.
    Game::GameRandom after = Rand();
    for (int i = 0; i < 10; ++i) {
        after.Range(0, 1000);
    }
    // A throw reaches 5 units at most, so no try from here can come back over the floor.
    Game::PetCtrl* pet = Throw(thrower, Vector3(100.0f, 2.0f, 100.0f)); // far off the floor
    EXPECT_EQ(Rand().Range(0, 1000000), after.Range(0, 1000000)); // two draws per try
    // One frame is enough because the drop skips the arc; the pet keeps its x and z and goes to y
    // = 0.
    Frames(1);
    EXPECT_EQ(pet->transform()->position(), Vector3(100.0f, 0.0f, 100.0f));
    EXPECT_TRUE(pet->logic.info.initialized);
}

TEST_F(PetThrowTest, APetInTheAirCannotBeHitUntilItLands)
{
    Game::LogicPetSpawnThrow& thrower = Thrower();
    Game::PetCtrl* pet = Throw(thrower, Vector3(0.0f));
    // Three frames are far short of the one-second flight.
    Frames(3);
    ASSERT_FALSE(pet->logic.info.initialized);
    EXPECT_FALSE(PlayerController::IsPlayerCanAttack(pet->gameObject()));
    const int before = pet->logic.info.hp;
    PlayerController::OnPlayerDamage(pet->gameObject(), 150.0f, 0, 0);
    EXPECT_EQ(pet->logic.info.hp, before);
    Seconds(1.1);
    ASSERT_TRUE(pet->logic.info.initialized);
    EXPECT_TRUE(PlayerController::IsPlayerCanAttack(pet->gameObject()));
}

TEST_F(PetThrowTest, APetWhoseThrowerIsGoneIsDestroyed)
{
    // The hero object goes during the flight: the flight ends and its pet with it.
    Game::LogicPetSpawnThrow& thrower = Thrower();
    const Engine::Ref<Game::PetCtrl> flying(Throw(thrower, Vector3(0.0f)));
    Seconds(0.3);
    Engine::Destroy(heroes[0]);
    // This goes past the normal landing time, so a pet that had landed instead would still exist
    // and fail the check.
    Seconds(1.0);
    EXPECT_FALSE(flying) << "no pet hangs in the air";
    EXPECT_TRUE(thrower.flights().empty());
}

TEST_F(PetThrowTest, APetWhoseSpawnerGoesMidFlightIsDestroyed)
{
    Game::LogicPetSpawnThrow& thrower = Thrower();
    const Engine::Ref<Game::PetCtrl> flying(Throw(thrower, Vector3(0.0f)));
    Seconds(0.3);
    Engine::Destroy(thrower.gameObject());
    // Well before the flight would have ended, so the pet goes with its thrower and not at
    // landing. The thrower is gone too, so its flights are not read.
    Frames(2);
    EXPECT_FALSE(flying);
}

} // namespace
