// The frame callbacks reach exactly the enabled components of active objects, in creation
// order, whatever mix of enables, disables, deactivations, destroys and creations came before.
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <random>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// One list shared by the components and the tests. Update runs in dispatch order, so the order of
// the entries is the order of the calls.
std::vector<int>& Calls()
{
    static std::vector<int> calls;
    return calls;
}

class Numbered : public Component {
    QV_COMPONENT(Numbered, Component, "Test.Numbered")
public:
    int number = 0;
    void Update() override { Calls().push_back(number); }
};
QV_REGISTER_TYPE(Numbered)

// Changes other components from inside the update phase.
class Meddler : public Numbered {
    QV_COMPONENT(Meddler, Numbered, "Test.Meddler")
public:
    // Empty by default, in which case a Meddler acts like a plain Numbered.
    std::function<void()> meddle;
    void Update() override
    {
        // Records its own turn before changing others, so the meddler's number comes ahead of any
        // effect it causes.
        Numbered::Update();
        if (meddle) {
            meddle();
        }
    }
};
QV_REGISTER_TYPE(Meddler)

// No frame callback: never visited.
class Quiet : public Component {
    QV_COMPONENT(Quiet, Component, "Test.Quiet")
};
QV_REGISTER_TYPE(Quiet)

class DispatchOrderTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The list is static and outlives a test, so entries from the one before have to go.
        Calls().clear();
    }
};

TEST_F(DispatchOrderTest, UpdatesFollowCreationOrderThroughAnyMixOfChanges)
{
    // Mirrors what the engine should know about one component. Each change below is made to the
    // mirror and the engine together, and the expected calls are worked out from the mirror alone.
    struct Model {
        Ref<Numbered> component;
        bool alive = true;
        bool enabled = true;
        bool active = true;
    };
    std::vector<Model> models;
    // A fixed seed gives the same sequence of changes on each run, so a failing frame can be
    // reproduced.
    std::mt19937 random(7);
    int next = 0;
    const auto create = [&] {
        GameObject* go = GameObject::Create("N");
        // Gives each object a component without a frame callback, which must not disturb the order
        // of the others.
        go->AddComponent<Quiet>();
        auto* c = go->AddComponent<Numbered>();
        c->number = next++;
        models.push_back({c});
    };
    for (int i = 0; i < 40; ++i) {
        create();
    }
    for (int frame = 0; frame < 60; ++frame) {
        for (int change = 0; change < 8; ++change) {
            Model& m = models[random() % models.size()];
            if (!m.alive) {
                continue;
            }
            switch (random() % 6) {
            case 0:
                m.component->SetEnabled(m.enabled = !m.enabled);
                break;
            case 1:
            case 2:
                m.component->gameObject()->SetActive(m.active = !m.active);
                break;
            case 3:
                Destroy(m.component->gameObject());
                m.alive = false;
                break;
            case 4:
                // This may grow models and leave m dangling, so m must not be used after it.
                create();
                break;
            default:
                m.component->SetEnabled(m.enabled = true);
                m.component->gameObject()->SetActive(m.active = true);
                break;
            }
        }
        Calls().clear();
        Frames(1);
        std::vector<int> expected;
        for (const Model& m : models) {
            // alive is tested first, so the component of a destroyed object is never read. Since
            // models is in creation order, a component that was switched off and on again is
            // expected back in its old place, not at the end.
            if (m.alive && m.enabled && m.active) {
                expected.push_back(m.component->number);
            }
        }
        ASSERT_EQ(Calls(), expected) << "frame " << frame;
    }
}

TEST_F(DispatchOrderTest, ChangesDuringThePhaseKeepTheirRules)
{
    std::vector<Numbered*> c;
    auto* first = GameObject::Create("0")->AddComponent<Meddler>();
    c.push_back(first);
    for (int i = 1; i < 6; ++i) {
        c.push_back(GameObject::Create(std::to_string(i))->AddComponent<Numbered>());
        c.back()->number = i;
    }
    auto* late = GameObject::Create("6")->AddComponent<Meddler>();
    late->number = 6;
    c.push_back(late);
    // Lets all seven get through their first frame, so that the next one tests only the changes
    // made during it.
    Frames(1);
    c[1]->SetEnabled(false);
    c[4]->SetEnabled(false);
    Calls().clear();

    // Component 0 disables 2, destroys 3, re-enables 4 and creates 7; component 6 re-enables 1.
    first->meddle = [&] {
        c[2]->SetEnabled(false);
        Destroy(c[3]);
        c[4]->SetEnabled(true);
        GameObject::Create("7")->AddComponent<Numbered>()->number = 7;
        // Makes the change happen once, so the second frame does not create another 7. It has to
        // stay the last statement, because it destroys the running lambda with its captures.
        first->meddle = nullptr;
    };
    late->meddle = [&] {
        c[1]->SetEnabled(true);
        late->meddle = nullptr;
    };
    Frames(1);
    // 2 and 3 went before their turn; 4 comes after 0 in creation order, so it is called; 1 comes
    // before 6, so it waits for the next frame; 7 waits for its Start.
    EXPECT_THAT(Calls(), ElementsAre(0, 4, 5, 6));
    Calls().clear();
    // Now 1 and 7 have joined in their places by creation, while 2 stays disabled and 3 is
    // destroyed.
    Frames(1);
    EXPECT_THAT(Calls(), ElementsAre(0, 1, 4, 5, 6, 7));
}

} // namespace
