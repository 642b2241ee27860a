/*
 * Builds small scenes of box, sphere and capsule colliders and checks what rays, overlap queries
 * and the shape arithmetic behind them answer. The fixture's helpers each create an object and add
 * its collider, and several tests depend on the order of those calls, because results come back in
 * registration order. The hand-placed tests put shapes a little to either side of a surface, so a
 * small error in reach flips a hit to a miss. The later tests use seeded random input instead and
 * compare two ways of getting the same answer: shortcut against box frame, computed distance
 * against sampling, and grid against testing each collider.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace Engine;

namespace {

class PhysicsQueryTest : public TestSupport::EngineTest {
protected:
    // The size is the full edge length, so the default box reaches 0.5 from pos along each axis.
    // The tests below place their rays and probes by that half size.
    static BoxCollider* Box(const char* name, Vector3 pos, Vector3 size = Vector3(1.0f), int layer = 0)
    {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    static SphereCollider* Sphere(const char* name, Vector3 pos, float r = 0.5f, int layer = 0)
    {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(r);
        return c;
    }
    // The height counts the round ends: with the defaults the capsule reaches 1 above and below
    // pos, and its straight side covers the middle 1 of that.
    static CapsuleCollider* Capsule(const char* name, Vector3 pos, float r = 0.5f, float h = 2.0f, int layer = 0)
    {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<CapsuleCollider>();
        c->SetRadius(r);
        c->SetHeight(h);
        return c;
    }
    // Reads just the first n entries, because the slots after a query's count may be null or left
    // from an earlier query.
    static std::vector<std::string> Names(std::span<Collider*> found, int n)
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(found[static_cast<size_t>(i)]->gameObject()->name());
        }
        return out;
    }
};

TEST_F(PhysicsQueryTest, LayerNamesAndMasks)
{
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    for (const char* name : {"Ground", "Obstacle", "Player", "Enemy", "Bullet", "Invincible"}) {
        const int layer = LayerMask::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    // A name without a layer must add no bit. Shifting by its index of -1 would be undefined, so
    // GetMask has to leave it out.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy", "NoSuchLayer"}),
        (1 << LayerMask::NameToLayer("Player")) | (1 << LayerMask::NameToLayer("Enemy")));
    EXPECT_FALSE(LayerMask::Contains(Physics::kDefaultQueryLayers, LayerMask::NameToLayer("Ignore")));
    // Layer 31 is the top bit of a 32-bit mask and makes an int negative, so it checks that the
    // test for a bit doesn't depend on the mask's sign.
    EXPECT_TRUE(LayerMask::Contains(Physics::kDefaultQueryLayers, 31));
}

TEST_F(PhysicsQueryTest, RaycastReportsPointNormalDistanceAndCollider)
{
    BoxCollider* box = Box("box", {0, 0, 5});
    SphereCollider* sphere = Sphere("sphere", {3, 0, 5});
    CapsuleCollider* capsule = Capsule("capsule", {-3, 0, 5});
    struct Case {
        Vector3 origin, dir;
        Collider* collider;
        Vector3 point, normal;
        float distance;
    };
    // Expected values follow from the shapes' half sizes. The box at z 5 has its near face at 4.5.
    // In the second case the ray goes from z 10 to the far face at 5.5, which is 4.5 in world
    // units, where counting in steps of the given direction would say 2.25. The capsule's top is
    // at y 1, so a ray from y 5 travels 4.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, box, {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {{0, 0, 10}, {0, 0, -2}, box, {0, 0, 5.5f}, {0, 0, 1}, 4.5f}, // direction normalised
        {{0, 3, 5}, {0, -1, 0}, box, {0, 0.5f, 5}, {0, 1, 0}, 2.5f},
        {{3, 0, 0}, {0, 0, 1}, sphere, {3, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {{-3, 5, 5}, {0, -1, 0}, capsule, {-3, 1, 5}, {0, 1, 0}, 4.0f},   // round end
        {{-6, 0.2f, 5}, {1, 0, 0}, capsule, {-3.5f, 0.2f, 5}, {-1, 0, 0}, 2.5f}, // side
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The hit is read on the next lines, so a miss must end the test here instead of letting
        // them use an unfilled collider.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.dir, hit)) << c.collider->gameObject()->name();
        EXPECT_EQ(hit.collider, c.collider);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit.point - c.point), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f);
        EXPECT_EQ(hit.transform(), c.collider->transform());
    }
}

TEST_F(PhysicsQueryTest, RaycastMissesByDistanceMaskTriggerZeroDirectionAndInsideStart)
{
    BoxCollider* wall = Box("wall", {0, 0, 5}, Vector3(1.0f), LayerMask::NameToLayer("Obstacle"));
    const int obstacle = LayerMask::GetMask({"Obstacle"});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.5f, obstacle)); // the face at exactly maxDistance
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, obstacle));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::GetMask({"Enemy"})));
    // A zero vector can't be normalised, so the query has to answer with a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1})); // starts inside
    // The wall's top is at y 0.5, so a ray at y 2 passes above it.
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1}));

    // Triggers are hit by default. An explicit Ignore or Collide argument wins over the setting in
    // Physics, and a call without the argument follows that setting, so the same ray is tried in
    // both states.
    wall->SetIsTrigger(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kDefaultQueryLayers,
        QueryTriggerInteraction::Ignore));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kDefaultQueryLayers,
        QueryTriggerInteraction::Collide));
    // The setting belongs to Physics and not to the wall, so it has to be put back before anything
    // else relies on the default.
    Physics::SetQueriesHitTriggers(true);

    wall->SetIsTrigger(false);
    // Changing the layer of the object is enough, with no change to the collider itself. The
    // default mask leaves this layer out, while kAllLayers still finds it.
    wall->gameObject()->SetLayer(LayerMask::kIgnoreLayer);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::kAllLayers));
}

TEST_F(PhysicsQueryTest, NearestHitWinsAndEqualDistancesGoToTheEarlierCollider)
{
    Box("far", {0, 0, 9});
    Box("first", {0, 0, 5});
    Box("twin", {0, 0, 5});
    Box("near", {0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
    // An inactive object's collider drops out of queries at once, with no frame in between. That
    // leaves first and twin tied at 4.5, and the one registered earlier has to win.
    GameObject::Find("near")->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "first");

    std::array<RaycastHit, 8> all;
    const int n = Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), all, 100.0f);
    // Three and not four, since near is still inactive.
    ASSERT_EQ(n, 3);
    EXPECT_EQ(all[0].collider->gameObject()->name(), "far"); // registration order, not distance
    EXPECT_NEAR(all[0].distance, 8.5f, 1e-4f);
    EXPECT_EQ(all[1].collider->gameObject()->name(), "first");
    EXPECT_EQ(all[2].collider->gameObject()->name(), "twin");
    std::array<RaycastHit, 2> two;
    // The count is what was written and not what was there: with two slots for three hits the
    // answer is 2, and twin, the last registered, is dropped.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), two, 100.0f), 2);
    EXPECT_EQ(two[1].collider->gameObject()->name(), "first");
}

TEST_F(PhysicsQueryTest, LinecastStopsAtItsEnd)
{
    Box("crate", {0, 1, 5});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast({0, 1, 0}, {0, 1, 10}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    // The box's face is at z 4.5, so a line that ends at z 4 stops half a unit short of it.
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 4}));
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 10}, LayerMask::GetMask({"Ground"})));
}

TEST_F(PhysicsQueryTest, OverlapsComeInRegistrationOrderAndTruncateSilently)
{
    // Registered far to near, so a distance order would differ.
    Sphere("c", {2.5f, 0, 0});
    Capsule("b", {0, 0, 1.5f});
    Box("a", {-1, 0, 0});
    Sphere("outside", {10, 0, 0});
    std::array<Collider*, 8> buf{};
    // From the origin the surfaces are 2 (c), 1 (b) and 0.5 (a) away, so sorting by distance would
    // give a, b, c. The fourth sphere starts at 9.5, beyond the radius of 3.
    int n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, buf);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"c", "b", "a"}));
    std::array<Collider*, 2> small{};
    n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, small);
    EXPECT_EQ(Names(small, n), (std::vector<std::string>{"c", "b"}));

    // A collider enabled again goes to the end.
    Collider* c = GameObject::Find("c")->GetComponent<Collider>();
    c->SetEnabled(false);
    n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, buf);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"b", "a"}));
    c->SetEnabled(true);
    n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, buf);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"b", "a", "c"}));

    // Destroyed colliders are gone at once.
    Destroy(GameObject::Find("b"));
    n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, buf);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"a", "c"}));
}

TEST_F(PhysicsQueryTest, BoxCapsuleAndCheckSphereQueriesHonourShapeAndMask)
{
    const int enemy = LayerMask::NameToLayer("Enemy");
    Sphere("e1", {0, 0, 3}, 0.5f, enemy);
    Sphere("e2", {3, 0, 0}, 0.5f, enemy);
    Sphere("friend", {0, 0, -3}, 0.5f, 0);
    std::array<Collider*, 8> buf{};
    const int enemyMask = LayerMask::GetMask({"Enemy"});

    // A long thin box along +Z, then turned 90 degrees to lie along +X.
    int n = Physics::OverlapBoxNonAlloc({0, 0, 2}, {0.2f, 1, 2}, buf, Math::Identity(), enemyMask);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"e1"}));
    // The size argument holds half extents, so the box is 4 long. Turned, it covers x 0 to 4 and
    // takes in e2, whose surface starts at x 2.5. Unturned it would end at x 2.2 and miss.
    n = Physics::OverlapBoxNonAlloc({2, 0, 0}, {0.2f, 1, 2}, buf, Math::Euler(0, 90, 0), enemyMask);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"e2"}));
    // This box covers z -4 to 0 and so contains friend, which the mask alone keeps out.
    n = Physics::OverlapBoxNonAlloc({0, 0, -2}, {0.2f, 1, 2}, buf, Math::Identity(), enemyMask);
    EXPECT_EQ(n, 0);

    // The round end adds its radius to the segment: 2.4 + 0.2 = 2.6 gets past the near side of e1
    // at 2.5, while 2.2 + 0.2 = 2.4 below doesn't.
    n = Physics::OverlapCapsuleNonAlloc({0, 0, 0}, {0, 0, 2.4f}, 0.2f, buf);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"e1"}));
    n = Physics::OverlapCapsuleNonAlloc({0, 0, 0}, {0, 0, 2.2f}, 0.2f, buf);
    EXPECT_EQ(n, 0);

    // The same surface at z 2.5 is tested again: 2 + 0.6 reaches it and 2 + 0.4 falls short.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 2}, 0.6f, enemyMask));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 2}, 0.4f, enemyMask));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, -2}, 0.6f, enemyMask));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, -2}, 0.6f));
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsAtTheCallAndBoundsFollowThem)
{
    BoxCollider* box = Box("door", {0, 0, 0}, {4, 2, 0.5f});
    GameObject* parent = GameObject::Create("room");
    box->transform()->SetParent(parent->transform());
    std::array<Collider*, 4> buf{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, buf), 1);

    // No frame runs between this move and the queries, so they have to pick up the parent's new
    // position themselves. A shape kept from the query above would still be found at the origin.
    parent->transform()->SetPosition({20, 0, 0}); // the child moves with its parent
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, buf), 0);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({20, 0, 0}, 0.1f, buf), 1);

    // A quarter turn about Y swaps the X and Z extents, so half sizes of 2 and 0.25 become 0.25
    // and 2. The probe at z 1.9 is inside the turned box and would be far outside the unturned
    // one.
    parent->transform()->SetRotation(Math::Euler(0, 90, 0));
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 20.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.25f, 1e-4f);
    EXPECT_NEAR(b.extents.z, 2.0f, 1e-4f);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({20, 0, 1.9f}, 0.05f, buf), 1);

    // Size and parent scale both count: half of 4, doubled, gives an extent of 4 along world Z, so
    // the probe at 3.9 is inside.
    box->SetSize({4, 2, 0.1f});
    parent->transform()->SetLocalScale(Vector3(2.0f));
    EXPECT_NEAR(box->bounds().extents.z, 4.0f, 1e-4f);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({20, 0, 3.9f}, 0.05f, buf), 1);

    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // The body is added to the parent after the child's collider exists, and the collider must
    // still find it there.
    auto* body = parent->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), body);
}

TEST_F(PhysicsQueryTest, TurnedBoxesMeetOnlyWhenTheirCornersReach)
{
    Box("crate", {0, 0, 0});
    std::array<Collider*, 2> buf{};
    // A box turned 45 degrees reaches 0.7071 from its centre along X.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.2f, 0, 0}, Vector3(0.5f), buf, Math::Euler(0, 45, 0)), 1);
    // The crate's face is at x 0.5. A corner 0.7071 from the centre gets to 0.4929 from x 1.2, but
    // only to 0.5429 from x 1.25, which leaves a gap.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.25f, 0, 0}, Vector3(0.5f), buf, Math::Euler(0, 45, 0)), 0);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.25f, 0, 0}, Vector3(0.5f), buf), 0);
    // Corner to corner along a diagonal, turned about two axes.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0.9f, 0.9f, 0}, Vector3(0.5f), buf, Math::Euler(30, 0, 45)), 1);
    // No turn can bring these two together: the unit box reaches at most 0.8660 from its centre
    // and the crate 0.7071 along this diagonal, 1.5731 in sum, while the centres are 1.8385 apart.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.3f, 1.3f, 0}, Vector3(0.5f), buf, Math::Euler(30, 0, 45)), 0);
}

// A sphere against an unturned box takes a shortcut past the box's frame: it must answer as the
// closest point in that frame does, on borders, inside, for an empty box and far away.
TEST_F(PhysicsQueryTest, SpheresMeetUnturnedBoxesAsTheBoxFrameSays)
{
    // The fixed seed gives the same cases on each run of a build, so the case number in a failure
    // message can be looked up again.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-3.0f, 3.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Vector3 centre, half, point;
        float radius;
    };
    std::vector<Case> cases = {
        {{0, 0, 0}, {1, 1, 1}, {2, 0, 0}, 1.0f}, // touching a face
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, std::sqrt(3.0f)}, // touching a corner, as rounded
        {{0, -0.0f, 0}, {0, 0, 0}, {0, 0, 0}, 0.0f}, // an empty box at the point
        {{5, 0, 0}, {1, 1, 1}, {5, 0, 0}, 0.1f}, // inside
        {{0, 0, 0}, {1, 1, 1}, {inf, 0, 0}, inf}, // far away, as big as can be
        {{inf, 0, 0}, {1, 1, 1}, {0, 0, 0}, 1.0f},
        {{0, 0, 0}, {inf, 1, 1}, {3, 0, 0}, 0.5f},
    };
    // Boxes are up to 2, 4 and 2 long and radii go up to 2, with centres within 3 of the origin,
    // so the random cases give plenty of both answers.
    for (int i = 0; i < 2000; ++i) {
        const float x = pos(rng), y = pos(rng), z = pos(rng);
        const Vector3 half(unit(rng), unit(rng) * 2.0f, unit(rng));
        const float r = unit(rng) * 2.0f;
        cases.push_back({{x, y, z}, half, {pos(rng), pos(rng), pos(rng)}, r});
    }
    int met = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const WorldShape box = WorldShape::Box(c.centre, c.half, Quaternion(1, 0, 0, 0));
        const WorldShape sphere = WorldShape::Sphere(c.point, c.radius);
        const Vector3 q = ShapeMath::ClosestOnBox(box, c.point);
        // Touching counts as meeting, hence <= and not <: the first case has a gap of 1 and a
        // radius of 1. If infinities turn the sum into NaN, the comparison is false, and Overlap
        // must then say no as well.
        const bool expected = glm::dot(q - c.point, q - c.point) <= c.radius * c.radius;
        ASSERT_EQ(ShapeMath::Overlap(sphere, box), expected) << "case " << i;
        // Both argument orders are tried, since the answer mustn't depend on which shape comes
        // first.
        ASSERT_EQ(ShapeMath::Overlap(box, sphere), expected) << "case " << i;
        met += expected;
    }
    // Both answers are common.
    EXPECT_GT(met, 100);
    // With 7 fixed and 2000 random cases, met has to lie between 101 and 1906. An Overlap that
    // agreed just because one answer hardly came up would prove little.
    EXPECT_LT(met, static_cast<int>(cases.size()) - 100);
}

// The segment-box distance behind capsule tests, against dense sampling along the segment.
TEST_F(PhysicsQueryTest, SegmentBoxDistanceMatchesDenseSampling)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-3.0f, 3.0f);
    for (int i = 0; i < 100; ++i) {
        // Half sizes run from 0.2 to 1.7, so no box is flat, and the angles cover 180 degrees
        // either way about each axis.
        const WorldShape box = WorldShape::Box({u(rng), u(rng), u(rng)},
            {0.2f + std::abs(u(rng)) * 0.5f, 0.2f + std::abs(u(rng)) * 0.5f, 0.2f + std::abs(u(rng)) * 0.5f},
            Math::Euler(u(rng) * 60.0f, u(rng) * 60.0f, u(rng) * 60.0f));
        const Vector3 a(u(rng), u(rng), u(rng)), b(u(rng), u(rng), u(rng));
        float sampled = 1e9f;
        for (int k = 0; k <= 3000; ++k) {
            // Dividing by 3000 with k running up to 3000 includes both ends, where the nearest
            // point often lies.
            const Vector3 p = a + (b - a) * (static_cast<float>(k) / 3000.0f);
            sampled = std::min(sampled, glm::length(p - ShapeMath::ClosestOnBox(box, p)));
        }
        Vector3 onSegment, onBox;
        const float d = ShapeMath::SegmentBox(box, a, b, onSegment, onBox);
        // Sampling can only overstate the distance. A segment is at most about 10.4 long, so its
        // samples are at most 0.0035 apart and the true nearest point is within 0.0018 of one of
        // them, which the tolerance covers.
        ASSERT_NEAR(d, sampled, 2e-3f) << "case " << i;
        // The two points must belong together: the gap between them is the distance that was
        // returned.
        ASSERT_NEAR(glm::length(onSegment - onBox), d, 1e-4f);
    }
}

// The grid must never change what a query finds: compare with every collider tested, on a
// crowded random scene of solids and triggers with moves, layer and trigger-flag changes between
// the queries, and a few colliders far beyond the grid's reach.
TEST_F(PhysicsQueryTest, BroadPhaseGivesTheSameResultsAsTestingEveryCollider)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-40.0f, 40.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Collider*> all;
    for (int i = 0; i < 300; ++i) {
        const Vector3 p(pos(rng), unit(rng) * 2.0f, pos(rng));
        const int kind = i % 3;
        Collider* c = kind == 0 ? static_cast<Collider*>(Sphere("s", p, 0.3f + unit(rng)))
            : kind == 1         ? static_cast<Collider*>(Box("b", p, Vector3(0.5f + unit(rng) * 3.0f)))
                                : static_cast<Collider*>(Capsule("c", p, 0.4f, 1.0f + unit(rng) * 2.0f));
        // The steps 3, 4 and 5 share no factor, so the 300 colliders cover each of the 60
        // combinations of shape, trigger flag and layer five times.
        c->gameObject()->SetLayer(i % 5);
        c->SetIsTrigger(i % 4 == 0);
        c->transform()->SetRotation(Math::Euler(0, unit(rng) * 360.0f, 0));
        all.push_back(c);
    }
    for (int i = 0; i < 3; ++i) {
        // These go into the same list as the crowd, so the random moves below can pick one and
        // carry it back from far away.
        all.push_back(Sphere("far", {5000.0f * static_cast<float>(i + 1), 0, -3000.0f}, 2.0f, i));
    }
    Box("ground", {0, -0.5f, 0}, {200, 1, 200}); // too big for the grid
    std::array<Collider*, 512> a{}, b{};
    std::array<RaycastHit, 512> ha, hb;
    int found = 0;
    for (int round = 0; round < 60; ++round) {
        for (int k = 0; k < 10; ++k) {
            // The moves come before the queries of the same round, so a grid that kept a collider
            // under its old place would miss it or report it wrongly.
            all[rng() % all.size()]->transform()->SetPosition({pos(rng), unit(rng), pos(rng)});
        }
        for (int k = 0; k < 3; ++k) {
            all[rng() % all.size()]->gameObject()->SetLayer(static_cast<int>(rng() % 5));
            Collider* flip = all[rng() % all.size()];
            flip->SetIsTrigger(!flip->isTrigger());
        }
        // Now and then a query far away, where only the far colliders are.
        const Vector3 at = round % 7 == 0 ? Vector3(5000.0f, 0, -3000.0f) : Vector3(0.0f);
        // Far queries fall on rounds 0, 7, 14 and so on, both even and odd, so they run with
        // triggers included as well as ignored.
        const auto triggers = round % 2 == 0 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
        const Vector3 c = at + Vector3(pos(rng), unit(rng), pos(rng));
        const float r = 1.0f + unit(rng) * 12.0f;
        const int mask = static_cast<int>(rng());
        // The small Y part keeps rays nearly level, so that they pass through the crowd instead of
        // leaving it upwards or downwards.
        const Vector3 dir(pos(rng), pos(rng) * 0.05f, pos(rng));
        const Quaternion rot = Math::Euler(0, unit(rng) * 360.0f, 0);
        int na[5], nb[5];
        bool hitA, hitB;
        RaycastHit ra, rb;
        // Pass 0 uses the grid and pass 1 doesn't. The random inputs are drawn before this loop,
        // because drawing them inside would give the two passes different questions.
        for (int pass = 0; pass < 2; ++pass) {
            Physics::SetBroadPhaseEnabled(pass == 0);
            auto& buf = pass == 0 ? a : b;
            auto& hits = pass == 0 ? ha : hb;
            int* n = pass == 0 ? na : nb;
            n[0] = Physics::OverlapSphereNonAlloc(c, r, buf, mask, triggers);
            // The box query writes from slot 128 and the capsule query from slot 256, so one
            // buffer holds several results for a single comparison below.
            n[1] = Physics::OverlapBoxNonAlloc(
                c, {r, 1, r * 0.5f}, std::span(buf).subspan(128, 128), rot, mask, triggers);
            n[2] = Physics::OverlapCapsuleNonAlloc(
                c, c + dir * 0.2f, 1.0f, std::span(buf).subspan(256, 128), mask, triggers);
            n[3] = Physics::RaycastNonAlloc(Ray(c, dir), hits, 1000.0f, mask, triggers);
            n[4] = 0;
            (pass == 0 ? hitA : hitB) = Physics::Raycast(c, dir, pass == 0 ? ra : rb, 60.0f, mask, triggers);
        }
        found += na[0] + na[3];
        for (int q = 0; q < 4; ++q) {
            ASSERT_EQ(na[q], nb[q]) << "round " << round << " query " << q;
        }
        // Compares whole buffers, leftovers included. Both start out null and take the same writes
        // while the passes agree, so an entry written past a query's count shows up too.
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i], b[i]) << "round " << round;
        }
        for (int i = 0; i < na[3]; ++i) {
            ASSERT_EQ(ha[static_cast<size_t>(i)].collider, hb[static_cast<size_t>(i)].collider);
        }
        ASSERT_EQ(hitA, hitB) << "round " << round;
        if (hitA) {
            ASSERT_EQ(ra.collider, rb.collider) << "round " << round;
            // Exact equality is meant: the grid may choose which colliders are tested, but not
            // change the arithmetic for the one that is hit.
            ASSERT_EQ(ra.distance, rb.distance);
        }
    }
    EXPECT_GT(found, 200); // the scene is crowded enough to mean something
}

} // namespace
