/*
 * Checks path requests and the steering of agents that avoid each other. The path tests load an
 * arena split by a wall with a door, ask a PathSeeker for a way, run a frame and judge the result
 * that the callback received. They also cover replaced requests, claims on a path and the reuse of
 * results. The avoidance tests place agents directly and check the step that
 * CalculateMovementDelta returns, against worked values and against a plain scan over the agents.
 * That function only computes the step, so the tests move the agents themselves.
 */
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/pathfinding/PathSeeker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <vector>
#include <iterator>
#include <memory>

using namespace Engine;

namespace {

class PathfindingTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneManager::LoadScene("Physics/Arena"); // a wall across z = 0, closed by a door at x 6..10
        Frames(1);
        finder = PathFinder::active();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use finder
        // without checking it.
        ASSERT_NE(finder, nullptr);
        GameObject* go = GameObject::Create("seeker");
        seeker = go->AddComponent<PathSeeker>();
    }
    // Asks for a path and runs the one frame in which the answer must come. The callback writes
    // into the local variable by reference, so the frame has to run before this returns. A failed
    // search still yields a Path, with error set; null means that no callback came.
    std::shared_ptr<Path> Request(Vector3 from, Vector3 to)
    {
        std::shared_ptr<Path> got;
        seeker->StartPath(from, to, [&got](const std::shared_ptr<Path>& p) { got = p; });
        EXPECT_EQ(got, nullptr); // never within the call
        EXPECT_FALSE(seeker->IsDone());
        Frames(1);
        EXPECT_TRUE(seeker->IsDone());
        return got;
    }
    void OpenDoor()
    {
        GameObject* door = GameObject::Find("Door");
        // Copied before the door moves, because the graph must be updated where the door was, not
        // where it goes.
        const Bounds closed = door->GetComponent<Collider>()->bounds();
        door->transform()->SetPosition({8, 1, 5}); // slid aside, out of the wall line
        finder->UpdateGraphs(closed);
    }
    PathFinder* finder = nullptr;
    PathSeeker* seeker = nullptr;
};

TEST_F(PathfindingTest, ClosedWallFailsAndOpeningTheDoorGivesAWayAroundTheWall)
{
    const Vector3 from(0, 0, -5), to(0, 0, 5);
    std::shared_ptr<Path> path = Request(from, to);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->error);
    EXPECT_FALSE(path->errorLog.empty());
    EXPECT_TRUE(path->vectorPath.empty());

    // Moving the door alone changes nothing until the graph is updated over its old place.
    GameObject::Find("Door")->transform()->SetPosition({8, 1, 5});
    // The graph keeps its own record of what is blocked, so the gap stays closed for the search
    // although the door has left it.
    EXPECT_TRUE(Request(from, to)->error);
    // Put back so that OpenDoor reads the bounds of the closed position; from z = 5 it would
    // update the wrong area.
    GameObject::Find("Door")->transform()->SetPosition({8, 1, 0});
    OpenDoor();

    path = Request(from, to);
    ASSERT_FALSE(path->error) << path->errorLog;
    const auto& points = path->vectorPath;
    // A straight line would have two points. The way around the wall needs at least one more
    // between them.
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.front(), from);
    EXPECT_EQ(points.back(), to);
    bool throughGap = false;
    // Starts at 1, as leg i runs from point i - 1 to point i. The legs are tested one unit above
    // the ground, the height at which the door is placed.
    for (size_t i = 1; i < points.size(); ++i) {
        // No leg crosses the wall.
        EXPECT_FALSE(Physics::Linecast(points[i - 1] + Vector3(0, 1, 0), points[i] + Vector3(0, 1, 0),
            LayerMask::GetMask({"Obstacle"})))
            << "leg " << i;
        // Asks for a point in the opening itself: (6.5, 0, 0.5) would count, while the start (0,
        // 0, -5) fails on both conditions.
        throughGap = throughGap || (points[i].x > 6.0f && std::abs(points[i].z) < 1.0f);
    }
    EXPECT_TRUE(throughGap);

    // Same request, same answer.
    const std::shared_ptr<Path> again = Request(from, to);
    EXPECT_EQ(again->vectorPath, points);
}

TEST_F(PathfindingTest, OnePendingRequestPerSeekerAndDestroyedSeekersGetNothing)
{
    OpenDoor();
    int first = 0, second = 0;
    seeker->StartPath({0, 0, -5}, {0, 0, 5}, [&](const std::shared_ptr<Path>&) { ++first; });
    // Takes the place of the request still waiting on this seeker. The first callback is dropped
    // without being called, not even with an error.
    seeker->StartPath({0, 0, -5}, {-5, 0, 5}, [&](const std::shared_ptr<Path>& p) {
        ++second;
        EXPECT_EQ(p->vectorPath.back(), Vector3(-5, 0, 5));
    });
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    int late = 0;
    seeker->StartPath({0, 0, -5}, {0, 0, 5}, [&](const std::shared_ptr<Path>&) { ++late; });
    // Destroyed before the frame that would deliver the path, so the callback must stay silent.
    Destroy(seeker->gameObject());
    Frames(2);
    EXPECT_EQ(late, 0);
}

TEST_F(PathfindingTest, PathsAreClaimedAndReleasedByTheirHolders)
{
    // The addresses of a and b serve only as the identities of two holders; their values are not
    // used.
    Path path;
    int a = 0, b = 0;
    path.Claim(&a);
    path.Claim(&b);
    // A second claim by the same holder is logged and not counted, so one Release is enough to
    // give the path up.
    path.Claim(&a);
    EXPECT_EQ(path.claimCount(), 2);
    path.Release(&a);
    EXPECT_FALSE(path.IsClaimedBy(&a));
    EXPECT_TRUE(path.IsClaimedBy(&b));
    // This holder has nothing left to release. The call is logged and leaves the claim of b alone,
    // so the count stays at 1.
    path.Release(&a);
    EXPECT_EQ(path.claimCount(), 1);
    EXPECT_EQ(log.Count("claimed twice"), 1);
    EXPECT_EQ(log.Count("did not claim"), 1);
}

TEST_F(PathfindingTest, AResultStillHeldIsNeverFilledAgainByALaterRequest)
{
    const std::shared_ptr<Path> kept = Request({-5, 0, -5}, {-5, 0, -1});
    ASSERT_NE(kept, nullptr);
    // A copy of the points, to notice if a later search writes into the path that is still held.
    const std::vector<Vector3> points = kept->vectorPath;
    std::shared_ptr<Path> next = Request({5, 0, -5}, {-8, 0, -2});
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, kept);
    EXPECT_EQ(kept->vectorPath, points);

    // A result given up by its holder may be filled again: nothing of its old way shows.
    next.reset();
    const std::shared_ptr<Path> failed = Request({-5, 0, -5}, {-5, 0, 5}); // behind the closed wall
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->error);
    // Points left from an earlier search must not remain beside the error.
    EXPECT_TRUE(failed->vectorPath.empty());
    EXPECT_FALSE(kept->error);
    EXPECT_EQ(kept->vectorPath, points);
}

TEST_F(PathfindingTest, EndPointsInsideObstaclesUseTheNearestOpenNode)
{
    OpenDoor();
    // The target lies inside the wall: the path ends on the nearest open node beside it.
    const std::shared_ptr<Path> path = Request({0, 0, -5}, {0.2f, 0, 0});
    ASSERT_FALSE(path->error) << path->errorLog;
    // Open nodes lie at half units here. From x = 0.2 the node at 0.5 is 0.3 away and the one at
    // -0.5 is 0.7 away. Along z, -1.5 and 1.5 are equally far, and the one on the side of the
    // start is expected.
    const Vector3 end = path->vectorPath.back();
    EXPECT_NEAR(end.x, 0.5f, 1e-4f);
    EXPECT_NEAR(std::abs(end.z), 1.5f, 1e-4f);
    EXPECT_LT(end.z, 0.0f); // the near side
}

class AvoidanceTest : public TestSupport::EngineTest {
protected:
    static AvoidanceAgent* Agent(const char* name, Vector3 pos)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        return go->AddComponent<AvoidanceAgent>(); // radius 0.5
    }
};

TEST_F(AvoidanceTest, DeltaHeadsForTheTargetWithoutOvershootAndWithinMaxSpeed)
{
    AvoidanceAgent* a = Agent("a", {0, 0, 0});
    EXPECT_EQ(a->CalculateMovementDelta(0.1f), Vector3(0.0f)); // no target yet
    struct Case {
        Vector3 target;
        float speed, maxSpeed;
        Vector3 delta;
    };
    const Case cases[] = {
        {{10, 5, 0}, 2.0f, 4.0f, {0.2f, 0, 0}},   // speed x dt, on the ground plane
        {{0, 0, 0.1f}, 2.0f, 4.0f, {0, 0, 0.1f}}, // stops at the target
        {{10, 0, 0}, 6.0f, 4.0f, {0.4f, 0, 0}},   // limited to maxSpeed
        {{10, 0, 0}, 0.0f, 4.0f, {0, 0, 0}},      // speed 0: only pushed
    };
    // The agent is alone and is not moved between cases, so each delta is pure heading from the
    // origin. With dt 0.1, speed 2 gives a step of 0.2, cut to the 0.1 that remains in the second
    // case; speed 6 is held to 4 and gives 0.4.
    for (const Case& c : cases) {
        a->SetTarget(c.target, c.speed, c.maxSpeed);
        const Vector3 d = a->CalculateMovementDelta(0.1f);
        EXPECT_NEAR(glm::length(d - c.delta), 0.0f, 1e-5f) << c.speed;
    }
}

TEST_F(AvoidanceTest, OverlappingAgentsPushEachOtherApart)
{
    AvoidanceAgent* a = Agent("a", {0, 0, 0});
    AvoidanceAgent* b = Agent("b", {0.5f, 0, 0});
    Agent("far", {5, 0, 0});
    Agent("above", {0.2f, 3, 0}); // its height span misses both
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // Both positions are read and both deltas computed before either agent moves, so the two
        // see the same overlap and their pushes mirror each other.
        const Vector3 pa = a->transform()->position();
        const Vector3 pb = b->transform()->position();
        // The target is the agent's own place and the speed is 0, which leaves the push as the
        // only movement.
        a->SetTarget(pa, 0.0f, 5.0f);
        b->SetTarget(pb, 0.0f, 5.0f);
        const Vector3 da = a->CalculateMovementDelta(dt);
        const Vector3 db = b->CalculateMovementDelta(dt);
        if (frame == 0) {
            EXPECT_LT(da.x, 0.0f);
            EXPECT_NEAR(db.x, -da.x, 1e-6f);
            EXPECT_EQ(da.z, 0.0f);
        }
        // Half the delta is applied per frame, so the agents drift apart over many frames instead
        // of in one step.
        a->transform()->SetPosition(pa + da * 0.5f);
        b->transform()->SetPosition(pb + db * 0.5f);
    }
    const float gap = a->transform()->position().x - b->transform()->position().x;
    // The push ends when the circles just touch, at the sum of the radii: 0.5 + 0.5.
    EXPECT_NEAR(std::abs(gap), 1.0f, 0.01f);
    EXPECT_EQ(GameObject::Find("far")->transform()->position(), Vector3(5, 0, 0));

    // Agents on one spot part along X, the later one toward +X.
    AvoidanceAgent* c = Agent("c", {20, 0, 0});
    // With no offset between the two there is no direction to push along, so a fixed axis has to
    // stand in.
    AvoidanceAgent* d = Agent("d", {20, 0, 0});
    c->SetTarget({20, 0, 0}, 0.0f, 5.0f);
    d->SetTarget({20, 0, 0}, 0.0f, 5.0f);
    EXPECT_LT(c->CalculateMovementDelta(dt).x, 0.0f);
    EXPECT_GT(d->CalculateMovementDelta(dt).x, 0.0f);
}

TEST_F(AvoidanceTest, NeighboursAtTheEdgeOfReachPushExactlyWhenTheirCirclesOverlap)
{
    // Offsets of a neighbour from an agent, both of radius 0.5 (reach 1): along an axis just
    // inside, on and just outside the reach, and across a diagonal.
    const float in = std::nextafter(1.0f, 0.0f);
    const float out = std::nextafter(1.0f, 2.0f);
    // The mixed offsets fall close to the reach as well: (0.7, 0.7) has length 0.990 and (0.7,
    // 0.714) about 0.9999, both inside, while (-in, 0.001) lies just outside because the small
    // second part tips it over 1.
    const Vector2 offsets[] = {{in, 0}, {1, 0}, {out, 0}, {0, -in}, {0, -1}, {-in, 0.001f}, {0.7f, 0.7f},
        {0.7f, 0.714f}, {-0.6f, 0.8f}, {0.3f, -0.95f}};
    const float dt = 1.0f / 60.0f;
    for (size_t i = 0; i < std::size(offsets); ++i) {
        // Pairs stand 100 apart, so earlier ones have no influence on the one being tested.
        const Vector3 at(100.0f * static_cast<float>(i), 0.0f, 0.0f);
        const Vector3 near = at + Vector3(offsets[i].x, 0.0f, offsets[i].y);
        AvoidanceAgent* a = Agent("a", at);
        Agent("b", near);
        // The deepest overlap here is about 0.01, a push speed of about 0.3, so the limit of 100
        // plays no part.
        a->SetTarget(at, 0.0f, 100.0f);
        // Taken back from the placed positions, because adding the offset rounds: at x = 200, an
        // offset just above 1 lands on 201 exactly. The expected push has to follow the distance
        // that the agent really sees.
        const Vector3 off = at - near;
        const float distance = glm::length(off);
        // Each agent takes half the overlap: at a distance of 0.8 that would be 0.1. Dividing by
        // dt and multiplying by it again may round in float, and the comparison below is exact, so
        // the expression must not be shortened.
        const Vector3 push = distance < 1.0f ? off / distance * ((1.0f - distance) * 0.5f / dt) * dt : Vector3(0.0f);
        const Vector3 delta = a->CalculateMovementDelta(dt);
        EXPECT_EQ(delta, push) << "offset " << offsets[i].x << ", " << offsets[i].y;
    }
}

TEST_F(AvoidanceTest, GridGivesTheDeltasOfTestingEveryAgentBitForBit)
{
    // Compares the raw bits, so that even 0 and -0 count as different.
    const auto bits = [](const Vector3& v) {
        return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
    };
    const float dt = 1.0f / 60.0f;
    for (const int count : {1, 60, 500}) {
        std::mt19937 rand(static_cast<uint32_t>(count));
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // The area grows with the number of agents, which keeps the crowding alike: the side is
        // 0.8 for one agent and about 17.9 for 500.
        const float side = std::sqrt(static_cast<float>(count)) * 0.8f;
        // One squad root carries some agents as children, as the heroes are carried.
        GameObject* squad = GameObject::Create("squad");
        std::vector<AvoidanceAgent*> agents;
        for (int i = 0; i < count; ++i) {
            // Every ninth one on one point; the rest spread so that many overlap.
            const Vector3 at = i % 9 == 4 ? Vector3(1.5f, 0, 1.5f) : Vector3(unit(rand) * side, unit(rand) * 0.5f, unit(rand) * side);
            AvoidanceAgent* a = Agent("agent", at);
            a->radius = 0.3f + 0.6f * unit(rand);
            // The low agents, together with the varied ground heights, give pairs whose circles
            // overlap while their height spans may not.
            a->height = i % 13 == 0 ? 0.2f : 2.0f;
            // One shared target draws the crowd together. Every third agent has speed 0 and is
            // only pushed.
            a->SetTarget(Vector3(side * 0.5f, 0, side * 0.5f), i % 3 == 0 ? 0.0f : 3.0f, 5.0f);
            if (i % 17 == 5) {
                a->transform()->SetParent(squad->transform());
            }
            agents.push_back(a);
        }
        for (int round = 0; round < 4; ++round) {
            for (size_t i = 0; i < agents.size(); ++i) {
                const Vector3 grid = agents[i]->CalculateMovementDelta(dt);
                // Both ways are asked from the same state, before the agent moves; a move in
                // between would make the answers differ.
                ASSERT_EQ(bits(grid), bits(agents[i]->CalculateMovementDeltaByScan(dt))) << count << " agents, #" << i << ", round " << round;
                // Moved before the next ones ask, as a frame moves them.
                Transform* t = agents[i]->transform();
                t->SetPosition(t->position() + grid * 0.5f);
            }
            // Moves the agents under the squad through their parent, without a call on their own
            // transforms, and the grid has to notice that too.
            squad->transform()->SetPosition(squad->transform()->position() + Vector3(0.3f, 0, -0.2f));
            agents[agents.size() / 2]->radius += 0.5f; // counts from the next frame
            if (count > 1) {
                // Agent 1 leaves and rejoins in alternate rounds. It is still asked for its delta
                // while disabled, and both ways must agree on that as well.
                agents[1]->SetEnabled(!agents[1]->enabled());
            }
            Frames(1);
        }
        // The agents go before the squad. Destroying the squad takes its children along, and this
        // loop would then reach through pointers to agents already destroyed.
        for (AvoidanceAgent* a : agents) {
            Destroy(a->gameObject());
        }
        Destroy(squad);
        // Lets the destroyed objects be freed before the next, larger crowd is built.
        Frames(1);
    }
}

TEST_F(AvoidanceTest, TemplateRadiusAndHeightReadWithoutInstantiating)
{
    GameObject* tmpl = Resources::Load<GameObject>("Physics/Enemy");
    ASSERT_NE(tmpl, nullptr);
    const AvoidanceAgent* agent = tmpl->GetComponent<AvoidanceAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->radius, 0.8f);
    EXPECT_FLOAT_EQ(agent->height, 1.5f);
    std::array<Collider*, 2> found{};
    // Asked without a layer mask, so any collider at this spot would be counted.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 1, 0}, 0.1f, found), 0); // templates are not in the world

    GameObject* enemy = Instantiate(tmpl, Vector3(3, 0, 0), Math::Identity());
    // Exactly one hit is required before found[0] is read, as only the counted entries are filled.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({3, 1.9f, 0}, 0.1f, found, LayerMask::GetMask({"Enemy"})), 1);
    EXPECT_EQ(found[0]->gameObject(), enemy);
    EXPECT_NE(enemy->GetComponent<PathSeeker>(), nullptr);
}

} // namespace
