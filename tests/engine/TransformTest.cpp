/*
 * Checks the world values a Transform reports against Fresh, which works them out again from the
 * local values of the object and its parents with plain glm. ExpectFresh walks whole hierarchies
 * and compares through SameBits, so even a different order of the same multiplications may fail.
 * Reading matters as much as changing here: a check reads world values, and the next change above
 * must show in them. The later tests use extreme numbers, where a shorter way of computing would
 * give other bits.
 */
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class TransformTest : public TestSupport::EngineTest {};

// World values computed afresh from the local ones up the chain of parents.
struct World {
    glm::mat4 matrix;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Calls itself up to the root and combines on the way back. It reads only local values and the
// parent links, so it never asks the engine for the world values under test.
World Fresh(const GameObject* go)
{
    const Transform* t = go->transform();
    // Read from right to left: a point is scaled, then rotated, then moved. Another order would
    // give another matrix.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
        glm::scale(glm::mat4(1.0f), t->localScale());
    const GameObject* p = go->parentObject();
    if (p == nullptr) {
        // Taken as they are, not combined with an identity parent: that would turn a position of
        // -0.0 into 0.0 and break the comparison of bits.
        return World{local, t->localPosition(), t->localRotation(), t->localScale()};
    }
    const World up = Fresh(p);
    // The w of 1 lets the parent's translation count. Scales multiply axis by axis whatever the
    // rotations between them, so (2, 1, 1) above (1, 2, 1) gives (2, 2, 1).
    return World{up.matrix * local, Vector3(up.matrix * glm::vec4(t->localPosition(), 1.0f)),
        up.rotation * t->localRotation(), up.scale * t->localScale()};
}

// Float for float the same bits; any NaN matches any NaN (its sign and payload follow which
// operand the compiler puts first, not the arithmetic).
template <class T>
bool SameBits(const T& a, const T& b)
{
    // The loop steps in whole floats, so a type of another size would leave bytes uncompared.
    static_assert(sizeof(T) % sizeof(float) == 0);
    for (size_t i = 0; i < sizeof(T) / sizeof(float); ++i) {
        float x;
        float y;
        std::memcpy(&x, reinterpret_cast<const char*>(&a) + i * sizeof(float), sizeof x);
        std::memcpy(&y, reinterpret_cast<const char*>(&b) + i * sizeof(float), sizeof y);
        // Comparing bytes tells -0.0 from 0.0, which == would call equal.
        if (!(std::isnan(x) && std::isnan(y)) && std::memcmp(&x, &y, sizeof x) != 0) {
            return false;
        }
    }
    return true;
}

// Every object under the roots reads the world values a fresh computation gives, bit for bit.
void ExpectFresh(const std::vector<GameObject*>& roots, const std::string& step)
{
    // A std::function rather than auto, so that the lambda can call itself by name for the
    // children.
    std::function<void(const GameObject*)> check = [&](const GameObject* go) {
        const Transform* t = go->transform();
        const World w = Fresh(go);
        const GameObject* up = go->parentObject();
        // Checked along with the values, because a parent can get another kind of transform and
        // its children must then point at that one.
        EXPECT_EQ(t->parent(), up != nullptr ? up->transform() : nullptr) << step << ": parent of " << go->name();
        EXPECT_TRUE(SameBits(t->localToWorldMatrix(), w.matrix)) << step << ": matrix of " << go->name();
        EXPECT_TRUE(SameBits(t->worldToLocalMatrix(), glm::inverse(w.matrix))) << step << ": inverse of " << go->name();
        EXPECT_TRUE(SameBits(t->position(), w.position)) << step << ": position of " << go->name();
        EXPECT_TRUE(SameBits(t->rotation(), w.rotation)) << step << ": rotation of " << go->name();
        EXPECT_TRUE(SameBits(t->lossyScale(), w.scale)) << step << ": scale of " << go->name();
        for (const auto& child : go->children()) {
            check(child.get());
        }
    };
    for (const GameObject* root : roots) {
        check(root);
    }
}

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeOfTheChain)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    GameObject* d = GameObject::Create("D");
    GameObject* e = GameObject::Create("E");
    // Passing false keeps the local values. This builds the chain A, B, C, D and leaves E as a
    // second root.
    b->transform()->SetParent(a->transform(), false);
    c->transform()->SetParent(b->transform(), false);
    d->transform()->SetParent(c->transform(), false);
    b->transform()->SetLocalPosition({1.5f, 0.25f, -3.0f});
    b->transform()->SetLocalRotation(Math::Euler(10.0f, 33.0f, 5.0f));
    c->transform()->SetLocalPosition({0.3f, 0.0f, 2.0f});
    c->transform()->SetLocalScale({1.0f, 2.0f, 0.5f});
    d->transform()->SetLocalPosition({0.0f, 1.0f, 0.7f});
    e->transform()->SetPosition({4.0f, 0.0f, 4.0f});

    // Each step changes something above objects whose world values were just read.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"root moved", [&] { a->transform()->SetPosition({7.0f, 0.5f, -2.0f}); }},
        {"root turned", [&] { a->transform()->Rotate(Vector3(0.0f, 71.0f, 0.0f)); }},
        {"root scaled", [&] { a->transform()->SetLocalScale({1.1f, 0.9f, 1.3f}); }},
        {"middle looks at a point", [&] { b->transform()->LookAt(Vector3(3.0f, 1.0f, 9.0f)); }},
        {"leaf moved in world space", [&] { d->transform()->SetPosition({-1.0f, 2.0f, 3.0f}); }},
        {"middle moved under a new parent, world kept", [&] { c->transform()->SetParent(e->transform(), true); }},
        {"new parent moved", [&] { e->transform()->Translate(Vector3(0.5f, 0.0f, -1.5f)); }},
        {"middle back under the chain, local kept", [&] { c->transform()->SetParent(b->transform(), false); }},
        {"middle detached", [&] { c->transform()->SetParent(nullptr, true); }},
        {"middle re-attached", [&] { c->transform()->SetParent(a->transform(), true); }},
        {"a new kind of transform above the leaf", [&] { c->AddComponent<RectTransform>(); }},
        {"that transform moved", [&] { c->transform()->SetLocalPosition({2.0f, 2.0f, 2.0f}); }},
        {"copy placed under the leaf", [&] { Instantiate(b, d->transform(), false); }},
        {"leaf's parent turned", [&] { c->transform()->SetRotation(Math::Euler(0.0f, 12.0f, 40.0f)); }},
    };
    // Both roots are walked each time because C moves between them, taking D along.
    ExpectFresh({a, e}, "start");
    // The steps build on one another. When B is copied under D, C already hangs under A, so B no
    // longer contains the object its copy is placed on. Each step also fetches transform() when it
    // runs, so none uses a pointer taken before C got its RectTransform.
    for (const auto& [name, step] : steps) {
        step();
        ExpectFresh({a, e}, name);
    }

    // A destroyed object leaves its parent at once: its subtree reads as a root's from then on.
    ExpectFresh({c}, "before destroy");
    Destroy(c);
    ExpectFresh({c}, "destroyed");
    ExpectFresh({a, e}, "after destroy");
    // C is read up to this point only; once a frame has run the test leaves its pointer alone.
    Frames(1);
    ExpectFresh({a, e}, "next frame");
}

// A leaf that read one kind of world value, and nothing else of the chain read since: moving
// what is above it still drops that value (the chain must not take the leaf for one that keeps
// nothing).
TEST_F(TransformTest, ALeafThatReadOneWorldValueSeesItsParentsMove)
{
    // Each entry reads one value and drops the result; the read itself is what the test needs.
    const std::vector<std::pair<std::string, std::function<void(const Transform*)>>> reads = {
        {"position", [](const Transform* t) { t->position(); }},
        {"rotation", [](const Transform* t) { t->rotation(); }},
        {"scale", [](const Transform* t) { t->lossyScale(); }},
        {"matrix", [](const Transform* t) { t->localToWorldMatrix(); }},
        {"inverse", [](const Transform* t) { t->worldToLocalMatrix(); }},
    };
    for (const auto& [name, read] : reads) {
        // A new hierarchy for each kind of read, so nothing read in an earlier round can hide a
        // missed change.
        GameObject* root = GameObject::Create("Root");
        GameObject* middle = GameObject::Create("Middle");
        GameObject* leaf = GameObject::Create("Leaf");
        middle->transform()->SetParent(root->transform(), false);
        leaf->transform()->SetParent(middle->transform(), false);
        // Off the origin, so turning or scaling the root also moves the leaf's world position.
        leaf->transform()->SetLocalPosition({0.5f, 1.0f, 2.0f});
        middle->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});

        // Root and Middle have not been read themselves, so the change has to reach the leaf
        // through parents that were never asked for a value.
        read(leaf->transform());
        root->transform()->SetPosition({3.0f, 0.0f, -1.0f});
        root->transform()->Rotate(Vector3(0.0f, 40.0f, 0.0f));
        root->transform()->SetLocalScale({1.0f, 3.0f, 1.0f});
        ExpectFresh({root}, name + " read, root changed");
        // By now ExpectFresh has read the whole chain, and the change comes from the direct parent
        // instead of the root.
        read(leaf->transform());
        middle->transform()->SetLocalPosition({-2.0f, 0.0f, 0.0f});
        ExpectFresh({root}, name + " read, middle changed");
        Destroy(root);
    }
}

// World matrices and points are glm's bit for bit on values where a shortcut would show: signed
// zeros, infinities, NaN, subnormals and large magnitudes, at the root and under parents.
TEST_F(TransformTest, WorldValuesAreGlmsBitForBitOnEdgeValues)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The smallest positive float, a subnormal; arithmetic that flushed such values to zero would
    // show.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    } placements[] = {
        {{-0.0f, 0.0f, -0.0f}, {1.0f, -0.0f, 0.0f, -0.0f}, {1.0f, -0.0f, 1.0f}},
        {{-0.0f, -0.0f, -0.0f}, {-0.0f, 0.0f, -1.0f, 0.0f}, {-1.0f, -1.0f, -0.0f}},
        {{inf, -inf, 1.0f}, Math::Euler(0.0f, 90.0f, 0.0f), {1.0f, 1.0f, 1.0f}},
        {{nan, 2.0f, -3.0f}, {0.5f, 0.5f, -0.5f, 0.5f}, {2.0f, nan, 0.5f}},
        {{tiny, -tiny, 1e-38f}, Math::Euler(33.0f, 271.0f, 12.5f), {tiny, 3e38f, -1e-20f}},
        {{3e38f, -3e38f, 1e30f}, Math::Euler(180.0f, 0.1f, 359.9f), {1e20f, 1e-20f, 7.0f}},
        {{0.1f, 0.2f, 0.3f}, glm::normalize(Quaternion(0.9f, 0.1f, -0.3f, 0.2f)), {1.1f, 0.9f, 1.3f}},
    };
    std::vector<GameObject*> roots;
    // Every placement is put above every other and itself, 7 times 7 or 49 hierarchies, and the
    // leaf repeats the root's placement so that edge values meet on three levels.
    for (const Placement& top : placements) {
        for (const Placement& below : placements) {
            GameObject* root = GameObject::Create("Root");
            GameObject* child = GameObject::Create("Child");
            GameObject* leaf = GameObject::Create("Leaf");
            child->transform()->SetParent(root->transform(), false);
            leaf->transform()->SetParent(child->transform(), false);
            // The pairs hold pointers into the placements array, so nothing is copied before the
            // setters run.
            for (auto [go, at] : {std::pair{root, &top}, std::pair{child, &below}, std::pair{leaf, &top}}) {
                go->transform()->SetLocalPosition(at->position);
                go->transform()->SetLocalRotation(at->rotation);
                go->transform()->SetLocalScale(at->scale);
            }
            roots.push_back(root);
        }
    }
    // Besides checking, this reads the matrices of all leaves, so TransformPoint below runs on
    // transforms that have been read.
    ExpectFresh(roots, "edge values");
    for (GameObject* root : roots) {
        // The first child of the root is Child, and its first child is Leaf.
        const Transform* leaf = root->transform()->GetChild(0)->GetChild(0);
        for (const Placement& at : placements) {
            // The positions serve here as points to transform, which takes infinities, NaN and
            // huge values through each leaf's matrix.
            const Vector3 fresh(Fresh(leaf->gameObject()).matrix * glm::vec4(at.position, 1.0f));
            EXPECT_TRUE(SameBits(leaf->TransformPoint(at.position), fresh));
        }
    }
}


// A root's origin (a sphere's centre, a child placed on it) is read without the matrix where
// that gives the same bits; past the bounds that keep every term finite, from the matrix.
TEST_F(TransformTest, ARootsOriginIsWhatItsMatrixGives)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The largest finite float: as a position it must come back unchanged, while adding anything
    // of like size would overflow.
    const float big = std::numeric_limits<float>::max();
    const struct Placement {
        Vector3 position;
        // Quaternions are written with w first, so {1, 0, 0, 0} means no rotation.
        Quaternion rotation;
        Vector3 scale;
    } placements[] = {
        {{1.5f, -0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{-0.0f, -0.0f, -0.0f}, {-0.0f, 0.0f, -1.0f, 0.0f}, {-1.0f, -0.0f, 0.0f}},
        {{big, -big, 1e-45f}, Math::Euler(33.0f, 271.0f, 12.5f), {1e18f, -1e18f, 1e-30f}},
        {{3.0f, 4.0f, 5.0f}, {1e9f, -1e9f, 1e9f, -1e9f}, {2.0f, 1e18f, 0.5f}},
        {{3.0f, 4.0f, 5.0f}, {2e9f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},
        {{3.0f, 4.0f, 5.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {3e18f, 1e20f, 1.0f}},
        {{inf, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{nan, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{1.0f, 2.0f, 3.0f}, {nan, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},
        {{1.0f, 2.0f, 3.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, inf, 1.0f}},
        {{-0.0f, 7.0f, -0.0f}, glm::normalize(Quaternion(0.9f, 0.1f, -0.3f, 0.2f)), {0.0f, -2.0f, 1.0f}},
    };
    // The signs of zero matter. A sum of zeros is -0.0 only if every term is, so a root at -0.0
    // may give 0.0 or -0.0 depending on the signs of the origin. With an infinite scale the origin
    // is not the root's position at all: infinity times zero is NaN, so the row at (1, 2, 3) with
    // y scale infinite gives NaN.
    const Vector3 origins[] = {{0.0f, 0.0f, 0.0f}, {-0.0f, -0.0f, -0.0f}, {0.0f, -0.0f, 0.0f}};
    for (const Placement& at : placements) {
        for (const Vector3& origin : origins) {
            GameObject* root = GameObject::Create("Root");
            GameObject* child = GameObject::Create("Child");
            child->transform()->SetParent(root->transform(), false);
            // A child placed on the origin must have the world position that TransformPoint gives
            // for the same point.
            child->transform()->SetLocalPosition(origin);
            root->transform()->SetLocalPosition(at.position);
            root->transform()->SetLocalRotation(at.rotation);
            root->transform()->SetLocalScale(at.scale);
            // Fresh reads only the root's local values, so working out the expected result does
            // not make the root keep its matrix before the first reads.
            const glm::mat4 matrix = Fresh(root).matrix;
            const Vector3 expected(matrix * glm::vec4(origin, 1.0f));
            // Nothing of the root is kept yet: the first reads take the short way where it holds.
            EXPECT_TRUE(SameBits(root->transform()->TransformPoint(origin), expected));
            EXPECT_TRUE(SameBits(child->transform()->position(), expected));
            // The result is dropped; the call makes the root work out its matrix, so the next
            // TransformPoint is checked with the matrix already read and must give the same bits.
            root->transform()->localToWorldMatrix();
            EXPECT_TRUE(SameBits(root->transform()->TransformPoint(origin), expected));
            Destroy(root);
        }
    }
}

} // namespace
