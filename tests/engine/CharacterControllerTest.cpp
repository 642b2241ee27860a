/*
 * Moves a character controller against box colliders and checks where it ends, which contact flags
 * Move returns and whether it counts as grounded. Wall and Hero build the scene from centre
 * positions, so a box reaches half its size to each side and a hero at y = 1 has its feet at 0.
 * Expected positions follow from the faces of the boxes and the controller's radius or half
 * height.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CharacterControllerTest : public TestSupport::EngineTest {
protected:
    static BoxCollider* Wall(Vector3 pos, Vector3 size, bool trigger = false)
    {
        GameObject* go = GameObject::Create("wall");
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    static CharacterController* Hero(Vector3 pos)
    {
        GameObject* go = GameObject::Create("hero");
        go->transform()->SetPosition(pos);
        return go->AddComponent<CharacterController>(); // radius 0.5, height 2
    }
};

TEST_F(CharacterControllerTest, SlidesAlongAWall)
{
    // The box's face is at 1.5 - 0.5 = 1, and the hero's radius keeps its centre another 0.5 away,
    // so x ends at 0.5.
    Wall({1.5f, 1, 0}, {1, 2, 20}); // its face at x = 1
    CharacterController* hero = Hero({0, 1, 0});
    const CollisionFlags flags = hero->Move({2, 0, 2});
    const Vector3 p = hero->transform()->position();
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(p.x, 0.5f, 1e-3f);
    EXPECT_NEAR(p.z, 2.0f, 1e-3f); // the part along the wall is kept
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    EXPECT_FALSE(hero->isGrounded());
}

TEST_F(CharacterControllerTest, StopsInACornerAndIgnoresTriggers)
{
    Wall({1.5f, 1, 0}, {1, 2, 20});
    Wall({0, 1, 1.5f}, {20, 2, 1});
    Wall({0, 1, -2}, {20, 2, 1}, true); // a trigger in the way back
    CharacterController* hero = Hero({0, 1, 0});
    for (int i = 0; i < 5; ++i) {
        // Five moves ask for 3.5 units along each axis; repeated pushing must not work the hero
        // into either wall.
        hero->Move({0.7f, 0, 0.7f});
    }
    Vector3 p = hero->transform()->position();
    EXPECT_NEAR(p.x, 0.5f, 1e-3f);
    EXPECT_NEAR(p.z, 0.5f, 1e-3f);

    hero->Move({-2, 0, 0});
    // Going from z = 0.5 to -2.5 leads into the trigger box, which covers z from -2.5 to -1.5. The
    // full distance and the empty flags show that it did not count as a contact.
    EXPECT_EQ(hero->Move({0, 0, -3}), CollisionFlags::None);
    p = hero->transform()->position();
    EXPECT_NEAR(p.x, -1.5f, 1e-4f);
    EXPECT_NEAR(p.z, -2.5f, 1e-4f);
}

TEST_F(CharacterControllerTest, GroundGivesBelowAndStopsTheFall)
{
    Wall({0, -0.5f, 0}, {20, 1, 20}); // top at y = 0
    CharacterController* hero = Hero({0, 1.5f, 0}); // feet half a unit up
    EXPECT_FALSE(HasFlag(hero->Move({0.2f, 0, 0}), CollisionFlags::Below));
    // Only 0.5 of the 2 units can be fallen. The centre stops at y = 1, half the height above the
    // ground.
    const CollisionFlags flags = hero->Move({0, -2, 0});
    EXPECT_TRUE(hero->isGrounded());
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_NEAR(hero->transform()->position().y, 1.0f, 1e-3f);
    hero->Move({1, 0, 0}); // walking on the ground stays grounded
    EXPECT_TRUE(hero->isGrounded());
    EXPECT_NEAR(hero->transform()->position().x, 1.2f, 1e-3f);
}

TEST_F(CharacterControllerTest, SolidCollidersOfItsOwnHierarchyDoNotBlockIt)
{
    CharacterController* hero = Hero({0, 1, 0});
    // The box covers x from 0 to 1 and so overlaps the hero from the start; as a foreign collider
    // it would stand in the way of the move.
    BoxCollider* shield = Wall({0.5f, 1, 0}, {1, 2, 1});
    shield->transform()->SetParent(hero->transform());
    hero->Move({3, 0, 0});
    EXPECT_NEAR(hero->transform()->position().x, 3.0f, 1e-4f);
}

} // namespace
