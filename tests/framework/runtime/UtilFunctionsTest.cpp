/*
 * Checks three helpers that work on the scene: tracing a ray that rebounds off walls, taking one
 * avoidance step towards a target, and counting how many parts of an object are visible. Each test
 * builds its small scene in code and calls the helper directly.
 */
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/physics/BoxCollider.h"
#include "framework/runtime/GameVisibleMgr.h"
#include "framework/runtime/UtilFunctions.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class UtilFunctionsTest : public TestSupport::EngineTest {};

// The path is flattened first: start height 2 becomes 0.5, and the slanted direction (0, 1, 1)
// still reaches z = 10, the full distance.
TEST_F(UtilFunctionsTest, ReboundPointsFollowTheRayOffWallsAtOneHeight)
{
    // Nothing in range: the start and the far point.
    EXPECT_THAT(UtilFunctions::CreateReboundPoints({0, 2, 0}, {0, 1, 1}, 0.5f, 3, ~0, 10.0f),
        ::testing::ElementsAre(Vector3(0, 0.5f, 0), Vector3(0, 0.5f, 10)));
    // A rebound count of -1 leaves no segment to trace, so just the start remains.
    EXPECT_EQ(UtilFunctions::CreateReboundPoints({0, 2, 0}, {0, 0, 1}, 0.5f, -1, ~0, 10.0f).size(), 1u);

    // A wall across +z at z = 5 sends the ray back; one rebound ends at the last hit when the
    // way back also hits a wall at z = -5.
    for (const float z : {5.5f, -5.5f}) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({0, 0, z});
        // Boxes one unit deep centred at 5.5 and -5.5 put their inner faces at 5 and -5, where the
        // ray must hit.
        wall->AddComponent<BoxCollider>()->SetSize(Vector3(20, 20, 1));
    }
    const auto points = UtilFunctions::CreateReboundPoints({0, 1, 0}, {0, 0, 1}, 0.5f, 1, ~0, 50.0f);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].z, 5.0f, 1e-4f);
    EXPECT_NEAR(points[2].z, -5.0f, 1e-4f);
    EXPECT_EQ(points[2].y, 0.5f);
}

TEST_F(UtilFunctionsTest, AvoidanceStepStopsInsideTheAgentRadius)
{
    auto* agent = GameObject::Create("Agent")->AddComponent<AvoidanceAgent>();
    agent->radius = 1.0f;
    // Starts at a value no case expects, so the check shows that a refused step still writes the
    // current position.
    Vector3 next(9.0f);
    EXPECT_FALSE(UtilFunctions::GetRvoPosition({0, 0, 0}, {0.5f, 0, 0}, next, *agent, 4.0f, 0.5f));
    EXPECT_EQ(next, Vector3(0));
    EXPECT_TRUE(UtilFunctions::GetRvoPosition({0, 0, 0}, {10, 0, 0}, next, *agent, 4.0f, 0.5f));
    // 4.0 times 0.5 gives a step of 2; the wide tolerance leaves room for steering.
    EXPECT_NEAR(next.x, 2.0f, 0.5f);
}

TEST_F(UtilFunctionsTest, VisibilityCounterFollowsItsReporters)
{
    GameObject* trap = GameObject::Create("Trap");
    GameObject* parts[2];
    for (GameObject*& part : parts) {
        part = GameObject::Create("Part");
        part->transform()->SetParent(trap->transform());
        part->AddComponent<MeshRenderer>();
        part->AddComponent<Utility::GameVisible>();
    }
    // Both parts are hidden before the counter is built, so it has to start from zero.
    parts[0]->GetComponent<MeshRenderer>()->SetVisible(false);
    parts[1]->GetComponent<MeshRenderer>()->SetVisible(false);
    Utility::GameVisibleMgr counter(trap);
    EXPECT_FALSE(counter.IsVisible());
    parts[0]->GetComponent<MeshRenderer>()->SetVisible(true);
    parts[1]->GetComponent<MeshRenderer>()->SetVisible(true);
    EXPECT_EQ(counter.visibleCount(), 2);
    parts[0]->GetComponent<MeshRenderer>()->SetVisible(false);
    EXPECT_TRUE(counter.IsVisible());
    // Removing a reporter that is still visible must also take back its share of the count.
    counter.RemoveGameVisible(parts[1]->GetComponent<Utility::GameVisible>());
    EXPECT_FALSE(counter.IsVisible());
    parts[1]->GetComponent<MeshRenderer>()->SetVisible(false); // no longer counted
    EXPECT_EQ(counter.visibleCount(), 0);
}

} // namespace
