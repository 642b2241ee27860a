#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <random>
#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

// Writes "<own object> enter <other object>" for every contact call it gets.
class ContactLog : public Component {
    QV_COMPONENT(ContactLog, Component, "Test.ContactLog")
public:
    bool destroyOtherOnEnter = false;
    bool leaveOnEnter = false;
    void OnTriggerEnter(Collider* other) override
    {
        Events().push_back(gameObject()->name() + " enter " + other->gameObject()->name());
        if (destroyOtherOnEnter) {
            Destroy(other->gameObject());
        }
        if (leaveOnEnter) {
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
    void SetUp() override
    {
        EngineTest::SetUp();
        Events().clear();
    }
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
    GameObject::Find("rock")->transform()->SetPosition({0, 0, 0.5f});
    Frames(3);
    EXPECT_TRUE(Events().empty());

    bullet->transform()->SetPosition({-0.5f, 0, 0});
    EXPECT_TRUE(Events().empty()); // not before the step
    Frames(3);
    EXPECT_EQ(Events(), (Log{"bullet enter enemy", "enemy enter bullet", "bullet enter rock", "rock enter bullet"}));

    Events().clear();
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
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"bullet enter a", "a enter bullet"}));

    Events().clear();
    bullet->transform()->SetPosition({10, 0, 0.5f}); // straight through, no sweep
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"bullet exit a", "a exit bullet", "bullet enter b", "b enter bullet"}));
    Events().clear();
    Frames(3);
    EXPECT_TRUE(Events().empty());
}

TEST_F(TriggerContactTest, DisabledOrDestroyedCollidersLeaveWithoutExitAndComeBackWithEnter)
{
    GameObject* zone = Make("zone", {0, 0, 0}, true);
    GameObject* hero = Make("hero", {0, 0, 0.5f}, false);
    Physics::SyncTransforms();
    Events().clear();

    hero->SetActive(false);
    Physics::SyncTransforms();
    EXPECT_TRUE(Events().empty());
    hero->SetActive(true);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"zone enter hero", "hero enter zone"}));

    // Trigger against trigger counts too; a callback that destroys the other object ends it.
    Events().clear();
    zone->GetComponent<ContactLog>()->destroyOtherOnEnter = true;
    Make("spark", {0, 0, -0.5f}, true);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"zone enter spark"}));
    Events().clear();
    Frames(3);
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
    EXPECT_EQ(Events().size(), 8u);

    Events().clear();
    Destroy(b);
    Frames(1);
    zone->transform()->SetPosition({20, 0, 0});
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"zone exit a", "a exit zone", "zone exit c", "c exit zone", "zone exit d", "d exit zone"}));

    Events().clear();
    zone->transform()->SetPosition({0, 0, 0});
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"zone enter a", "a enter zone", "zone enter c", "c enter zone", "zone enter d", "d enter zone"}));
}

TEST_F(TriggerContactTest, MovingAwayInsideACallbackExitsAtTheNextPass)
{
    GameObject* bullet = Make("bullet", {0, 0, 0}, true);
    bullet->GetComponent<ContactLog>()->leaveOnEnter = true;
    Make("a", {0, 0, 0.5f}, false);
    Make("b", {0, 0, -0.5f}, false);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"bullet enter a", "a enter bullet", "bullet enter b", "b enter bullet"}));
    Events().clear();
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
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 12));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 12));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 1));

    GameObject* a = Make("a", {0, 0, 0}, true);
    GameObject* b = Make("b", {0, 0, 0.3f}, true);
    GameObject* enemy = Make("enemy", {0, 0, -0.3f}, false);
    a->SetLayer(12);
    b->SetLayer(12);
    enemy->SetLayer(11);
    Physics::SyncTransforms();
    EXPECT_TRUE(Events().empty());

    b->SetLayer(0);
    enemy->SetLayer(10);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"a enter b", "b enter a", "a enter enemy", "enemy enter a", "b enter enemy",
                            "enemy enter b"}));
    Events().clear();
    b->SetLayer(12);
    Physics::SyncTransforms();
    EXPECT_EQ(Events(), (Log{"a exit b", "b exit a"}));

    Physics::IgnoreLayerCollision(12, 12, false);
    Physics::IgnoreLayerCollision(11, 12, false);
}

// The grid must never change which contacts begin and end: the same random run with every pair
// tested gives the same calls in the same order.
TEST_F(TriggerContactTest, BroadPhaseGivesTheSameContactsAsTestingEveryPair)
{
    Physics::IgnoreLayerCollision(3, 3, true);
    const auto run = [](bool broad) {
        Physics::SetBroadPhaseEnabled(broad);
        Events().clear();
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-12.0f, 12.0f);
        std::vector<GameObject*> objects;
        for (int i = 0; i < 120; ++i) {
            const std::string name = "o" + std::to_string(i);
            GameObject* go = Make(name.c_str(), {pos(rng), 0, pos(rng)}, i % 3 != 0);
            go->SetLayer(static_cast<int>(rng() % 3) + 3);
            go->GetComponent<SphereCollider>()->SetRadius(0.3f + static_cast<float>(rng() % 100) / 100.0f);
            objects.push_back(go);
        }
        for (int pass = 0; pass < 40; ++pass) {
            for (int k = 0; k < 30; ++k) {
                Transform* t = objects[rng() % objects.size()]->transform();
                t->SetPosition(t->position() + Vector3(pos(rng) * 0.1f, 0, pos(rng) * 0.1f));
            }
            objects[rng() % objects.size()]->SetLayer(static_cast<int>(rng() % 3) + 3);
            auto* flip = objects[rng() % objects.size()]->GetComponent<SphereCollider>();
            flip->SetIsTrigger(!flip->isTrigger());
            Physics::SyncTransforms();
        }
        const Log log = Events();
        for (GameObject* go : objects) {
            Destroy(go);
        }
        Runtime::RunFrames(1);
        return log;
    };
    const Log broad = run(true);
    EXPECT_EQ(broad, run(false));
    EXPECT_GT(broad.size(), 200u);
    Physics::SetBroadPhaseEnabled(true);
    Physics::IgnoreLayerCollision(3, 3, false);
}

} // namespace
