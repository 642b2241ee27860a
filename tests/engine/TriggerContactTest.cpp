/*
 * Checks when trigger contacts begin and end, who is told and in what order. Objects carry a
 * logging component that appends each enter or exit call to one shared list; a test moves,
 * destroys or relayers objects, lets physics run through Physics::SyncTransforms or through
 * frames, and compares the list with the expected lines. Since the list is shared, it is cleared
 * before each test and again between the phases of a test. The later tests replay one seeded scene
 * with the broad phase on and off and compare the two logs. Layer and broad-phase settings outlive
 * a test's objects, so tests that change them put them back at the end.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// One list for all objects, so the order of calls between different objects can be checked, not
// just the calls each one got. It is returned by reference: callers append to it and clear it in
// place, and must copy it to keep a result.
std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

// Writes "<own object> enter <other object>" for every contact call it gets.
class ContactLog : public Component {
    QV_COMPONENT(ContactLog, Component, "Test.ContactLog")
public:
    // Both flags are off by default and stay on once a test sets them, so they act on each later
    // enter call too, after the line has been logged.
    bool destroyOtherOnEnter = false;
    bool leaveOnEnter = false;
    void OnTriggerEnter(Collider* other) override
    {
        // Logged before the flags act, so the line is written while the other object is still
        // untouched.
        Events().push_back(gameObject()->name() + " enter " + other->gameObject()->name());
        if (destroyOtherOnEnter) {
            Destroy(other->gameObject());
        }
        if (leaveOnEnter) {
            // Far from where the tests that use this flag place their objects, so all contacts of
            // this object have to end.
            transform()->SetPosition({50, 0, 0});
            Physics::SyncTransforms(); // waits for the pass under way to finish
        }
    }
    void OnTriggerExit(Collider* other) override
    {
        Events().push_back(gameObject()->name() + " exit " + other->gameObject()->name());
    }
};
QV_REGISTER_TYPE(ContactLog)

class TriggerContactTest : public TestSupport::EngineTest {
protected:
    // The base fixture goes first, so that lines logged while it sets up are dropped along with
    // those left by an earlier test.
    void SetUp() override
    {
        EngineTest::SetUp();
        Events().clear();
    }
    // Builds a sphere with the collider's default radius, on the default layer. Both kinds of
    // object get a ContactLog, so one contact normally gives two lines, one from each side. The
    // tests count on centres 0.5 apart touching and centres 5 apart not touching.
    static GameObject* Make(const char* name, Vector3 pos, bool trigger)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<SphereCollider>()->SetIsTrigger(trigger);
        go->AddComponent<ContactLog>();
        return go;
    }
    using Log = std::vector<std::string>;
};

TEST_F(TriggerContactTest, EnterAndExitOnceAfterThePhysicsStepToBothObjects)
{
    GameObject* bullet = Make("bullet", {-5, 0, 0}, true);
    Make("enemy", {0, 0, 0}, false);
    Make("rock", {0, 0, 3}, false); // two solids never make contacts
    // Puts the rock 0.5 from the enemy, near enough to touch, yet no line may follow because
    // neither is a trigger.
    GameObject::Find("rock")->transform()->SetPosition({0, 0, 0.5f});
    Frames(3);
    EXPECT_TRUE(Events().empty());

    // Now 0.5 from the enemy and about 0.71 from the rock, so one move starts two contacts.
    bullet->transform()->SetPosition({-0.5f, 0, 0});
    EXPECT_TRUE(Events().empty()); // not before the step
    Frames(3);
    // Within a contact the trigger's own line comes before the solid's, and the contacts follow
    // the order in which the partners were made: enemy, then rock.
    EXPECT_EQ(Events(), (Log{"bullet enter enemy", "enemy enter bullet", "bullet enter rock", "rock enter bullet"}));

    Events().clear();
    // The distances become 0.4 and about 0.64. A contact that merely goes on must not be reported
    // again.
    bullet->transform()->SetPosition({-0.4f, 0, 0}); // still touching both
    Frames(3);
    EXPECT_TRUE(Events().empty());

    bullet->transform()->SetPosition({-5, 0, 0});
    Frames(3);
    EXPECT_EQ(Events(), (Log{"bullet exit enemy", "enemy exit bullet", "bullet exit rock", "rock exit bullet"}));
}

TEST_F(TriggerContactTest, TeleportDeliversAtSyncExitsBeforeEnters)
{
    GameObject* bullet = Make("bullet", {0, 0, 0}, true);
    Make("a", {0, 0, 0.5f}, false);
    Make("b", {10, 0, 0}, false);
    // Here the calls are expected as soon as the sync returns, with no frame run in between.
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"bullet enter a", "a enter bullet"}));

    Events().clear();
    // Ends 0.5 from one object and 10 from the other, so a single pass has both an exit and an
    // enter to deliver. The exit pair must come first.
    bullet->transform()->SetPosition({10, 0, 0.5f}); // straight through, no sweep
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"bullet exit a", "a exit bullet", "bullet enter b", "b enter bullet"}));
    Events().clear();
    // Contacts already delivered by the sync must not be delivered a second time by the frames
    // that follow.
    Frames(3);
    EXPECT_TRUE(Events().empty());
}

TEST_F(TriggerContactTest, DisabledOrDestroyedCollidersLeaveWithoutExitAndComeBackWithEnter)
{
    GameObject* zone = Make("zone", {0, 0, 0}, true);
    GameObject* hero = Make("hero", {0, 0, 0.5f}, false);
    Physics::SyncTransforms();
    Events().clear();

    // Going inactive drops the contact silently: neither side gets an exit. The contact must
    // really be forgotten, though, or the return below would look like one that goes on and give
    // no enter.
    hero->SetActive(false);
    Physics::SyncTransforms();
    EXPECT_TRUE(Events().empty());
    hero->SetActive(true);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"zone enter hero", "hero enter zone"}));

    // Trigger against trigger counts too; a callback that destroys the other object ends it.
    Events().clear();
    // The zone is called first and destroys its partner in that call, so the second half of the
    // pair, "spark enter zone", must not arrive.
    zone->GetComponent<ContactLog>()->destroyOtherOnEnter = true;
    Make("spark", {0, 0, -0.5f}, true);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"zone enter spark"}));
    Events().clear();
    Frames(3);
    // Ends the contact with the hero, which lasted through all of this. The spark was destroyed
    // while in contact, so like a disabled collider it gets no exit line.
    zone->transform()->SetPosition({5, 0, 0});
    Frames(3);
    EXPECT_EQ(Events(), (Log{"zone exit hero", "hero exit zone"}));
}

TEST_F(TriggerContactTest, ADestroyedMemberLeavesTheOtherContactsOfItsPartnerWhole)
{
    GameObject* zone = Make("zone", {0, 0, 0}, true);
    Make("a", {0, 0, 0.5f}, false);
    GameObject* b = Make("b", {0.5f, 0, 0}, false);
    Make("c", {0, 0, -0.5f}, false);
    Make("d", {-0.5f, 0, 0}, false);
    Physics::SyncTransforms();
    // Four contacts with two lines each. The four solids give no lines among themselves.
    EXPECT_EQ(Events().size(), 8u);

    Events().clear();
    // This partner was made second of four, so its contact is taken from among the others. The
    // remaining three must survive and keep their order, which the exits below show.
    Destroy(b);
    Frames(1);
    zone->transform()->SetPosition({20, 0, 0});
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"zone exit a", "a exit zone", "zone exit c", "c exit zone", "zone exit d", "d exit zone"}));

    Events().clear();
    // Coming back must start the three contacts afresh, with nothing left over from the destroyed
    // partner.
    zone->transform()->SetPosition({0, 0, 0});
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"zone enter a", "a enter zone", "zone enter c", "c enter zone", "zone enter d", "d enter zone"}));
}

TEST_F(TriggerContactTest, MovingAwayInsideACallbackExitsAtTheNextPass)
{
    GameObject* bullet = Make("bullet", {0, 0, 0}, true);
    // The bullet leaves during its first enter call, but the contacts found by that pass are still
    // delivered in full: "bullet enter b" comes although the bullet is already at x = 50.
    bullet->GetComponent<ContactLog>()->leaveOnEnter = true;
    Make("a", {0, 0, 0.5f}, false);
    Make("b", {0, 0, -0.5f}, false);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"bullet enter a", "a enter bullet", "bullet enter b", "b enter bullet"}));
    Events().clear();
    // The sync called inside the callback delivered no exits, so they are due now, one pair for
    // each enter pair.
    Frames(3);
    EXPECT_EQ(Events(), (Log{"bullet exit a", "a exit bullet", "bullet exit b", "b exit bullet"}));
}

// Layers the project keeps apart never touch, and a change of layer counts at the next pass
// whether the object moved or not.
TEST_F(TriggerContactTest, IgnoredLayersNeverTouchAndALayerChangeCountsAtTheNextPass)
{
    // Bad pairs are logged and skipped; the good ones still apply.
    Physics::LoadSettings(ParseJson(
        R"({"physics.ignoreLayerCollisions": [["Bullet", "Bullet"], ["Nowhere", 3], 7, [12, 11], [40, 1]]})"));
    // The named pair must have reached layer 12, which the test then uses by number.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 12));
    // Asked in the opposite order to the setting, [12, 11], since ignoring a pair holds both ways.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 12));
    // Layers 3 and 1 occur only in the bad pairs, with an unknown name and with the number 40, so
    // their own settings must be unchanged.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 1));

    // All three are within 0.6 of each other, so only the layers decide which pairs touch. At
    // first each pair is either 12 with 12 or 11 with 12, and both are ignored.
    GameObject* a = Make("a", {0, 0, 0}, true);
    GameObject* b = Make("b", {0, 0, 0.3f}, true);
    GameObject* enemy = Make("enemy", {0, 0, -0.3f}, false);
    a->SetLayer(12);
    b->SetLayer(12);
    enemy->SetLayer(11);
    Physics::SyncTransforms();
    EXPECT_TRUE(Events().empty());

    // No object moves here. Layers 0, 10 and 12 are not kept apart, so all three pairs begin at
    // once.
    b->SetLayer(0);
    enemy->SetLayer(10);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"a enter b", "b enter a", "a enter enemy", "enemy enter a", "b enter enemy",
                            "enemy enter b"}));
    Events().clear();
    // Only the pair on layer 12 is ignored again, and it gets exits although the two still
    // overlap. The contact of b with the enemy, 12 with 10, goes on without a line.
    b->SetLayer(12);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"a exit b", "b exit a"}));

    Physics::IgnoreLayerCollision(12, 12, false);
    Physics::IgnoreLayerCollision(11, 12, false);
}

// A collider that moves only because a parent or grandparent moved is brought up to date, both
// when few transforms moved (the moved trees are walked down) and when most did (each collider
// looks up through its parents); a collider under a parent that stayed keeps its contacts.
TEST_F(TriggerContactTest, CollidersMovedByTheirParentsAreSeenWhetherFewOrManyMoved)
{
    // With depth 1 the carried collider hangs directly under the carrier; with depth 2 one link
    // object lies between them. manyMoved moves the crowd along with the carrier.
    struct Case {
        int depth;
        bool manyMoved;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE("depth " + std::to_string(c.depth) + (c.manyMoved ? ", many moved" : ", few moved"));
        Events().clear();
        GameObject* zone = Make("zone", {10, 0, 0}, true);
        GameObject* still = GameObject::Create("still");
        still->transform()->SetPosition({10, 0, 1});
        GameObject* kept = Make("kept", {0, 0, 0}, false);
        // With false the child keeps its local position of zero, so it lands on its parent at (10,
        // 0, 1), where it touches the zone.
        kept->transform()->SetParent(still->transform(), false);
        GameObject* carrier = GameObject::Create("carrier");
        Transform* below = carrier->transform();
        // Runs depth - 1 times, so not at all for depth 1; below ends as the transform that the
        // carried object is hung under.
        for (int i = 1; i < c.depth; ++i) {
            GameObject* link = GameObject::Create("link");
            link->transform()->SetParent(below, false);
            below = link->transform();
        }
        GameObject* carried = Make("carried", {0, 0, 0}, false);
        carried->transform()->SetParent(below, false);
        std::vector<GameObject*> crowd;
        // Forty solids 3 apart at z = 100, far from the zone. They make no contacts and serve only
        // to raise the number of moved transforms.
        for (int i = 0; i < 40; ++i) {
            crowd.push_back(Make(("c" + std::to_string(i)).c_str(), {static_cast<float>(i) * 3.0f, 0, 100}, false));
        }
        Physics::SyncTransforms();
        EXPECT_EQ(Events(), (Log{"zone enter kept", "kept enter zone"}));
        Events().clear();

        // Only the top of the tree is set. The carried collider follows to 0.5 from the zone,
        // while the kept one does not move and so may give no line.
        carrier->transform()->SetPosition({10, 0, -0.5f});
        if (c.manyMoved) {
            for (GameObject* go : crowd) {
                go->transform()->SetPosition(go->transform()->position() + Vector3(0, 0, 1));
            }
        }
        std::array<Collider*, 8> found{};
        // Asked before the sync, so the query itself has to see the carried collider at its new
        // place. The kept one is 1.5 away and out of reach. The answer is expected in the order
        // the colliders were made.
        const int n = Physics::OverlapSphereNonAlloc({10, 0, -0.5f}, 0.1f, found, Physics::kAllLayers);
        EXPECT_EQ(std::vector<Collider*>(found.begin(), found.begin() + n),
            (std::vector<Collider*>{zone->GetComponent<Collider>(), carried->GetComponent<Collider>()}));
        Physics::SyncTransforms();
        EXPECT_EQ(Events(), (Log{"zone enter carried", "carried enter zone"}));
        Events().clear();

        // Away again by the top of its tree, with the crowd moving or not.
        carrier->transform()->SetPosition({-10, 0, 0});
        if (c.manyMoved) {
            for (GameObject* go : crowd) {
                go->transform()->SetPosition(go->transform()->position() + Vector3(0, 0, 1));
            }
        }
        Physics::SyncTransforms();
        EXPECT_EQ(Events(), (Log{"zone exit carried", "carried exit zone"}));

        // The next case uses the same names and places, so everything must be gone by then. The
        // kept and carried objects are expected to go with their parents, and the frame lets the
        // destruction finish.
        for (GameObject* go : crowd) {
            Destroy(go);
        }
        Destroy(zone);
        Destroy(still);
        Destroy(carrier);
        Runtime::RunFrames(1);
    }
}

// The grid must never change which contacts begin and end: the same random run with every pair
// tested gives the same calls in the same order.
TEST_F(TriggerContactTest, BroadPhaseGivesTheSameContactsAsTestingEveryPair)
{
    // Objects get layers 3 to 5, so this adds pairs that overlap but must be left out, with the
    // grid as without it.
    Physics::IgnoreLayerCollision(3, 3, true);
    // Nothing drawn from the generator depends on what the physics reports, so both runs build and
    // move the same scene and may differ only in their logs.
    const auto run = [](bool broad) {
        Physics::SetBroadPhaseEnabled(broad);
        Events().clear();
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-12.0f, 12.0f);
        std::vector<GameObject*> objects;
        for (int i = 0; i < 120; ++i) {
            const std::string name = "o" + std::to_string(i);
            // Two of three objects start as triggers: 80 of the 120.
            GameObject* go = Make(name.c_str(), {pos(rng), 0, pos(rng)}, i % 3 != 0);
            go->SetLayer(static_cast<int>(rng() % 3) + 3);
            // Radii run from 0.3 to 1.29, so objects of clearly different size meet in the grid.
            go->GetComponent<SphereCollider>()->SetRadius(0.3f + static_cast<float>(rng() % 100) / 100.0f);
            objects.push_back(go);
        }
        for (int pass = 0; pass < 40; ++pass) {
            for (int k = 0; k < 30; ++k) {
                Transform* t = objects[rng() % objects.size()]->transform();
                // The two draws may be made in either order, as they are function arguments. That
                // does no harm here, since both runs use this same code and are compared only with
                // each other.
                t->SetPosition(t->position() + Vector3(pos(rng) * 0.1f, 0, pos(rng) * 0.1f));
            }
            // Each pass also changes one layer and one trigger flag, mostly on objects that did
            // not move, so contacts have to begin and end without motion as well.
            objects[rng() % objects.size()]->SetLayer(static_cast<int>(rng() % 3) + 3);
            auto* flip = objects[rng() % objects.size()]->GetComponent<SphereCollider>();
            flip->SetIsTrigger(!flip->isTrigger());
            Physics::SyncTransforms();
        }
        // A copy taken before the objects are destroyed: the next run clears the shared list, and
        // lines logged during the teardown should not count.
        const Log log = Events();
        for (GameObject* go : objects) {
            Destroy(go);
        }
        Runtime::RunFrames(1);
        return log;
    };
    const Log broad = run(true);
    EXPECT_EQ(broad, run(false));
    // Two empty logs would be equal too; this makes sure that the scene really produced contacts.
    EXPECT_GT(broad.size(), 200u);
    Physics::SetBroadPhaseEnabled(true);
    Physics::IgnoreLayerCollision(3, 3, false);
}

// Triggers on a layer that stops or starts ignoring itself while they sit in the grid keep
// giving the contacts and query answers of testing every pair.
TEST_F(TriggerContactTest, ALayerThatStartsOrStopsIgnoringItselfKeepsContactsAndAnswers)
{
    const auto run = [](bool broad) {
        Physics::SetBroadPhaseEnabled(broad);
        Events().clear();
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> pos(-8.0f, 8.0f);
        std::vector<GameObject*> objects;
        for (int i = 0; i < 60; ++i) {
            const std::string name = "o" + std::to_string(i);
            GameObject* go = Make(name.c_str(), {pos(rng), 0, pos(rng)}, i % 4 != 0);
            go->SetLayer(i % 3 == 0 ? 4 : 3);
            objects.push_back(go);
        }
        std::array<Collider*, 64> found{};
        for (int pass = 0; pass < 30; ++pass) {
            // Acts in passes 2, 7, 12, 17, 22 and 27, turning the ignoring on at 2, 12 and 22 and
            // off at the others. Layer 3 therefore ignores itself during passes 2 to 6, 12 to 16
            // and 22 to 26, while its 40 objects stay in place.
            if (pass % 5 == 2) {
                Physics::IgnoreLayerCollision(3, 3, pass % 10 == 2);
            }
            for (int k = 0; k < 20; ++k) {
                Transform* t = objects[rng() % objects.size()]->transform();
                t->SetPosition(t->position() + Vector3(pos(rng) * 0.2f, 0, pos(rng) * 0.2f));
            }
            Physics::SyncTransforms();
            // With 64 slots for 60 colliders the answer is never cut short, so a difference cannot
            // hide behind a full buffer.
            const int n = Physics::OverlapSphereNonAlloc(Vector3(pos(rng), 0, pos(rng)), 4.0f, found);
            std::string answer = "query";
            for (int i = 0; i < n; ++i) {
                answer += " " + found[static_cast<size_t>(i)]->gameObject()->name();
            }
            // Answers go into the same list as the contact calls, so one comparison covers both
            // and their order.
            Events().push_back(answer);
        }
        const Log log = Events();
        for (GameObject* go : objects) {
            Destroy(go);
        }
        Runtime::RunFrames(1);
        Physics::IgnoreLayerCollision(3, 3, false);
        return log;
    };
    const Log broad = run(true);
    EXPECT_EQ(broad, run(false));
    // Thirty of the lines are query answers, so more than 70 must come from contacts.
    EXPECT_GT(broad.size(), 100u);
    Physics::SetBroadPhaseEnabled(true);
}

// A battle-like crowd over many physics steps: walls, a ground too big for the grid and a zone
// that stay, monsters that walk, bullets that fly, are sent back to a hero when they leave the
// room and now and then end and start anew, and a few layer and trigger-flag changes; after each
// step, sphere, box and ray queries. The contact calls and the query answers, in their order, are
// pinned by their digest as the engine gave them before its trigger pass was reworked, and the
// grid must not change them.
TEST_F(TriggerContactTest, ACrowdKeepsItsContactCallsAndQueryAnswers)
{
    constexpr int kEnemy = 11, kBullet = 12, kInvincible = 13;
    Physics::IgnoreLayerCollision(kBullet, kBullet, true);
    const auto run = [&](bool broad) {
        Physics::SetBroadPhaseEnabled(broad);
        Events().clear();
        std::mt19937 rng(23);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // Draws in sequence: the order of a call's arguments is the compiler's choice.
        const auto flat = [&](float w, float d) {
            const float x = unit(rng) * w;
            return Vector3(x, 0.0f, unit(rng) * d);
        };
        // Gives x from -15 to 15 and z from -20 to 20 at height 1. Draws of 0.5 and 0.5, for
        // example, give (15, 0, 20) and, once shifted, (0, 1, 0).
        const auto inRoom = [&] { return flat(30.0f, 40.0f) + Vector3(-15.0f, 1.0f, -20.0f); };
        std::vector<GameObject*> all;
        // Makes an object without a collider; the caller adds the shape it needs. Each object is
        // also listed in all, which the teardown destroys, so whoever destroys one earlier must
        // take it off that list.
        const auto add = [&](const std::string& name, Vector3 pos, int layer) {
            GameObject* go = GameObject::Create(name);
            go->SetLayer(layer);
            go->transform()->SetPosition(pos);
            go->AddComponent<ContactLog>();
            all.push_back(go);
            return go;
        };
        for (int i = 0; i < 10; ++i) {
            GameObject* wall = add("w" + std::to_string(i), inRoom(), 9);
            wall->AddComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 0.5f + unit(rng) * 4.0f});
        }
        // The top face lies at y = 0, so bullets flying at height 1 with radius 0.2 pass above it.
        add("ground", {0, -0.5f, 0}, 8)->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        add("zone", {4, 1, 4}, 0)->AddComponent<BoxCollider>()->SetSize({10, 2, 10});
        all.back()->GetComponent<BoxCollider>()->SetIsTrigger(true);
        std::vector<GameObject*> heroes, monsters, bullets;
        for (int i = 0; i < 5; ++i) {
            heroes.push_back(add("h" + std::to_string(i), {static_cast<float>(i) - 2.0f, 1, -16}, 10));
            heroes.back()->AddComponent<CapsuleCollider>();
        }
        std::vector<Vector3> walk, flight;
        for (int i = 0; i < 60; ++i) {
            monsters.push_back(add("m" + std::to_string(i), inRoom(), kEnemy));
            monsters.back()->AddComponent<CapsuleCollider>();
            walk.push_back(flat(1.0f, 1.0f) - Vector3(0.5f, 0.0f, 0.5f));
        }
        int made = 0;
        // Puts the bullet on a random hero and returns its movement per step: 0.36 long, towards
        // where a random monster stands now. The caller must store the result in flight under the
        // bullet's own index.
        const auto shoot = [&](GameObject* b) {
            const Vector3 from = heroes[rng() % heroes.size()]->transform()->position();
            const Vector3 to = monsters[rng() % monsters.size()]->transform()->position();
            b->transform()->SetPosition(from);
            return Math::Normalize(to - from) * 0.36f;
        };
        // The number in the name keeps rising, so a replacement is told apart from the bullet it
        // replaces in the log. The trail is a child without a collider, which adds a moving
        // transform that has no contacts of its own.
        const auto newBullet = [&] {
            GameObject* b = add("b" + std::to_string(made++), {0, 1, 0}, kBullet);
            b->AddComponent<SphereCollider>()->SetRadius(0.2f);
            b->GetComponent<SphereCollider>()->SetIsTrigger(true);
            GameObject::Create("trail")->transform()->SetParent(b->transform(), false);
            return b;
        };
        for (int i = 0; i < 200; ++i) {
            bullets.push_back(newBullet());
            flight.push_back(shoot(bullets.back()));
        }
        std::array<Collider*, 64> found{};
        std::array<RaycastHit, 64> hits{};
        // Turns the first n results into one line led by the kind of query. Kind r reads hits and
        // the others read found; both buffers are reused, so each query must be recorded before
        // the next one overwrites them.
        const auto record = [&](char kind, int n) {
            std::string line(1, kind);
            for (int i = 0; i < n; ++i) {
                Collider* c = kind == 'r' ? hits[static_cast<size_t>(i)].collider : found[static_cast<size_t>(i)];
                line += " " + c->gameObject()->name();
            }
            Events().push_back(line);
        };
        for (int step = 0; step < 80; ++step) {
            for (size_t i = 0; i < monsters.size(); ++i) {
                if (rng() % 8 == 0) {
                    walk[i] = flat(1.0f, 1.0f) - Vector3(0.5f, 0.0f, 0.5f);
                }
                Transform* t = monsters[i]->transform();
                const Vector3 p = t->position() + walk[i] * 0.08f;
                t->SetPosition({std::clamp(p.x, -15.0f, 15.0f), 1.0f, std::clamp(p.z, -20.0f, 20.0f)});
            }
            for (size_t i = 0; i < bullets.size(); ++i) {
                Transform* t = bullets[i]->transform();
                const Vector3 p = t->position() + flight[i];
                // The limits lie one unit outside the room. A bullet past them restarts at a hero
                // instead of taking this step, and first flies in its new direction in the next
                // one.
                if (std::abs(p.x) > 16.0f || std::abs(p.z) > 21.0f) {
                    flight[i] = shoot(bullets[i]);
                } else {
                    t->SetPosition(p);
                }
            }
            // Steps 3, 10 and so on up to 73: eleven rounds of four replacements. The new bullet
            // takes over the old index, which keeps bullets and flight in step.
            if (step % 7 == 3) {
                for (int k = 0; k < 4; ++k) {
                    const size_t i = rng() % bullets.size();
                    Destroy(bullets[i]);
                    // Without this the teardown would destroy the old bullet a second time through
                    // a stale pointer.
                    std::erase(all, bullets[i]);
                    bullets[i] = newBullet();
                    flight[i] = shoot(bullets[i]);
                }
            }
            if (step % 11 == 5) {
                GameObject* m = monsters[rng() % monsters.size()];
                m->SetLayer(m->layer() == kEnemy ? kInvincible : kEnemy);
                auto* flip = monsters[rng() % monsters.size()]->GetComponent<CapsuleCollider>();
                flip->SetIsTrigger(!flip->isTrigger());
            }
            Physics::SyncTransforms();
            const Vector3 at = inRoom();
            record('s', Physics::OverlapSphereNonAlloc(at, 1.0f + unit(rng) * 4.0f, found, Physics::kAllLayers));
            // Same centre as the query before, but without triggers, so bullets and the zone have
            // to be missing from the answer.
            record('i', Physics::OverlapSphereNonAlloc(at, 3.0f, found, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
            const Vector3 boxAt = inRoom();
            const Quaternion turn = Math::Euler(0, unit(rng) * 360.0f, 0);
            // The shifts bind tighter than the bar, so the mask holds layers 11 and 12: 2048 +
            // 4096 = 6144. Monsters switched to layer 13 are left out.
            record('b', Physics::OverlapBoxNonAlloc(boxAt, {3, 1, 1}, found, turn, 1 << kEnemy | 1 << kBullet));
            const Vector3 dir = Math::Normalize(flat(1.0f, 1.0f) - Vector3(0.5f, 0.0f, 0.5f));
            record('r', Physics::RaycastNonAlloc(Ray(at, dir), hits, 25.0f));
            RaycastHit first;
            // A miss is logged as a bare "f", so hit or miss is part of the comparison too.
            Events().push_back(Physics::Raycast(at, dir, first, 25.0f) ? "f " + first.collider->gameObject()->name() : "f");
            // Most steps run on the sync alone; a whole frame follows only each tenth one, so
            // destroyed and new bullets also go through several passes between frames.
            if (step % 10 == 9) {
                Runtime::RunFrames(1);
            }
        }
        const Log log = Events();
        for (GameObject* go : all) {
            Destroy(go);
        }
        Runtime::RunFrames(1);
        return log;
    };
    const Log broad = run(true);
    EXPECT_EQ(broad, run(false));
    uint64_t digest = 14695981039346656037ull;
    size_t contacts = 0;
    for (const std::string& line : broad) {
        // Query lines hold only a kind letter and object names, none of which is "enter" or
        // "exit", so this counts just the contact calls.
        contacts += line.find(" enter ") != std::string::npos || line.find(" exit ") != std::string::npos;
        for (const char c : line + "\n") {
            // Each byte is mixed in and then multiplied, wrapping at 64 bits, so the order of the
            // bytes counts as well. The added line end keeps text from moving between lines
            // unnoticed, and the cast stops a negative char from spreading its sign into the upper
            // bits.
            digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    }
    // Checked apart from the digest, so a failure shows whether the number of contacts changed or
    // only their order or the query answers. Any change to the names, the seed or the sequence of
    // draws above can alter both pinned values.
    EXPECT_EQ(contacts, 5844u);
    EXPECT_EQ(digest, 14930857220520080617ull) << broad.size() << " lines";
    // Reached even when a check above fails, since EXPECT macros do not leave the test, so later
    // tests find the usual settings.
    Physics::SetBroadPhaseEnabled(true);
    Physics::IgnoreLayerCollision(kBullet, kBullet, false);
}

} // namespace
