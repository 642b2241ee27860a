/*
 * Checks the order in which the engine calls components, and when objects wake, sleep and die. A
 * test builds objects, adds Recorder components that write their callbacks into the shared Trace()
 * list, advances the engine with Frames or Seconds, and compares the list with the expected order.
 * The list grows until it is cleared, so tests clear it just before the stretch they judge. Other
 * tests cover scaled time, errors thrown in callbacks, lookup by type, name and path, reparenting,
 * and what a runtime shutdown discards.
 */
#include "engine/TestComponents.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using EngineTests::Recorder;
using EngineTests::Trace;
using ::testing::ElementsAre;

namespace {

class LifecycleTest : public TestSupport::EngineTest {};

// Destroys a component of its object when it wakes: itself, or the one at `victim`.
class Destroyer : public Component {
    QV_COMPONENT(Destroyer, Component, "Test.Destroyer")
public:
    // Awake reads this, so it must be set before the object first becomes active. Index 1 is the
    // first component added, since the object's transform takes index 0.
    int victim = -1; // index on the object; -1 is itself
    void Awake() override
    {
        Trace().push_back("Destroyer:Awake");
        const auto& list = gameObject()->components();
        Destroy(victim < 0 ? static_cast<Component*>(this) : list[static_cast<size_t>(victim)].get());
    }
    // Reached by name through SendMessage, so the component destroys itself while the message is
    // still being delivered.
    void Ping() { Destroy(this); }
};
QV_REGISTER_TYPE(Destroyer)
QV_REGISTER_METHODS(Destroyer, Ping)

Routine Ticking(int* counter)
{
    // Has no end of its own and runs until the engine stops it. The count goes up before the first
    // wait, so StartCoroutine alone already adds one: after n further frames the counter stands at
    // n + 1.
    while (true) {
        ++*counter;
        co_await NextFrame{};
    }
}

Routine Stepper(Recorder* r)
{
    r->Note("routine 1");
    co_await NextFrame{};
    r->Note("routine 2");
}

TEST_F(LifecycleTest, CallbacksRunInFrameOrder)
{
    GameObject* go = GameObject::Create("Obj");
    auto* r = go->AddComponent<Recorder>();
    // Creation and enable steps run inside AddComponent.
    EXPECT_THAT(Trace(), ElementsAre("R:Awake", "R:OnEnable"));
    Trace().clear();

    r->StartCoroutine(Stepper(r)); // the first step runs inside the call
    EXPECT_THAT(Trace(), ElementsAre("R:routine 1"));
    Trace().clear();

    Frames(1); // 16.7 ms: no physics step yet; the routine resumes after the updates
    EXPECT_THAT(Trace(), ElementsAre("R:Start", "R:Update", "R:routine 2", "R:LateUpdate"));
    Trace().clear();

    // 13.3 ms are left over after the step. Start is not repeated, and the routine, now finished,
    // adds nothing.
    Frames(1); // 33.3 ms accumulated: one 20 ms step
    EXPECT_THAT(Trace(), ElementsAre("R:FixedUpdate", "R:Update", "R:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWakeAtFirstActivationOnce)
{
    GameObject* go = GameObject::Create("Obj");
    // Deactivated before the component is added, so AddComponent runs no creation steps.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(Trace().empty());
    Frames(1);
    EXPECT_TRUE(Trace().empty());

    // No frame runs between the three switches, so Start is missing from the trace. Awake comes
    // with the first activation only, OnEnable with both.
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_THAT(Trace(), ElementsAre("R:Awake", "R:OnEnable", "R:OnDisable", "R:OnEnable"));
}

TEST_F(LifecycleTest, DispatchFollowsCreationOrderAndChildrenFollowParents)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    // The child gets its recorder before the parent does, so creation order (C, P) is the reverse
    // of hierarchy order (P, C) and the two checks below can tell them apart.
    child->AddComponent<Recorder>()->label = "C";
    parent->AddComponent<Recorder>()->label = "P";
    // Awake and OnEnable ran inside AddComponent, before the labels were set, so those entries are
    // dropped.
    Trace().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    // Hierarchy order: the parent is told first.
    EXPECT_THAT(Trace(), ElementsAre("P:OnDisable", "C:OnDisable", "P:OnEnable", "C:OnEnable"));
    Trace().clear();
    Frames(1);
    // The per-frame callbacks follow creation order, and one phase finishes for both components
    // before the next begins. A first frame of 16.7 ms is too short for a FixedUpdate.
    EXPECT_THAT(Trace(), ElementsAre("C:Start", "P:Start", "C:Update", "P:Update", "C:LateUpdate", "P:LateUpdate"));
}

TEST_F(LifecycleTest, DestroyedObjectsReadAbsentAtOnceAndFreeAtFrameEnd)
{
    GameObject* go = GameObject::Create("Obj");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(go->transform());
    Ref<Recorder> r = go->AddComponent<Recorder>();
    Ref<GameObject> childRef = child;
    Ref<Transform> childTransform = child->transform();
    // Counted while all are alive, as the base for both memory checks below.
    const size_t before = ObjectTable::LiveCount();
    Trace().clear();

    Destroy(go);
    // The handles turn false within the Destroy call, including those to the child and its
    // transform, which go down with their parent.
    EXPECT_FALSE(r);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childTransform);
    EXPECT_TRUE(r == nullptr);
    EXPECT_THAT(Trace(), ElementsAre("R:OnDisable", "R:OnDestroy"));
    // Access through a handle to a destroyed object throws instead of reaching the memory that is
    // still there.
    EXPECT_THROW(r->Ping(), MissingReferenceError);
    EXPECT_EQ(ObjectTable::LiveCount(), before); // memory stays until the frame ends

    Frames(1);
    EXPECT_EQ(ObjectTable::LiveCount(), before - 5); // two objects, two transforms, one component
    EXPECT_EQ(GameObject::Find("Obj"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime)
{
    GameObject* go = GameObject::Create("Obj");
    Ref<GameObject> ref = go;
    Destroy(go, 0.5f);
    Time::SetTimeScale(0.0f);
    // With the time scale at 0 these two seconds add nothing to the delay of 0.5.
    Seconds(2.0);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.0f);
    // Scaled time now stands at 0.4 of 0.5; the next 0.2 brings it to 0.6 and the object goes.
    Seconds(0.4);
    EXPECT_TRUE(ref);
    Seconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyThatCallback)
{
    GameObject* a = GameObject::Create("A");
    auto* bad = a->AddComponent<Recorder>();
    bad->label = "bad";
    bad->throwInUpdate = true;
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>()->label = "good";
    // "bad" was created first, so its Update throws before that of "good" has run. The throw must
    // cost neither "good" its turn nor "bad" its own LateUpdate.
    Trace().clear();
    Frames(2);
    // Two frames give two messages, so a component that throws is still updated in the next frame.
    EXPECT_EQ(log.Count("boom in bad"), 2);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "good:LateUpdate"), 2);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "bad:LateUpdate"), 2);
}

TEST_F(LifecycleTest, RoutinesStopWhenTheirObjectIsDeactivated)
{
    GameObject* go = GameObject::Create("Obj");
    auto* r = go->AddComponent<Recorder>();
    int ticks = 0;
    const Coroutine c = r->StartCoroutine(Ticking(&ticks));
    Frames(3);
    // One count inside StartCoroutine and three from the frames.
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(c.IsRunning());
    go->SetActive(false);
    EXPECT_FALSE(c.IsRunning());
    go->SetActive(true);
    Frames(3);
    // Activating the object again does not revive the routine.
    EXPECT_EQ(ticks, 4);
    // A routine cannot start on an inactive object.
    go->SetActive(false);
    EXPECT_FALSE(r->StartCoroutine(Ticking(&ticks)));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "A routine cannot start on the inactive object"));
}

TEST_F(LifecycleTest, AComponentDestroyedDuringTheActivationWalkLeavesTheOthersTheirSteps)
{
    // The destroyer sits between two recorders; it destroys itself or the recorder before it.
    for (const int victim : {-1, 1}) {
        SCOPED_TRACE(victim);
        // Destroy(go) at the end of the previous pass writes OnDisable and OnDestroy entries,
        // which must not count here.
        Trace().clear();
        GameObject* go = GameObject::Create("Obj");
        go->SetActive(false);
        go->AddComponent<Recorder>()->label = "first";
        // The object is inactive, so Awake has not run yet and will see this value instead of the
        // default -1.
        go->AddComponent<Destroyer>()->victim = victim;
        go->AddComponent<Recorder>()->label = "last";
        go->SetActive(true);
        Frames(1);
        const auto& t = Trace();
        EXPECT_EQ(std::count(t.begin(), t.end(), "last:Awake"), 1);
        EXPECT_EQ(std::count(t.begin(), t.end(), "last:OnEnable"), 1);
        EXPECT_EQ(std::count(t.begin(), t.end(), "last:Start"), 1);
        // With victim 1, "first" is destroyed after its own Awake but before the frame that would
        // start it. With -1 the destroyer removes only itself and "first" starts as usual.
        EXPECT_EQ(std::count(t.begin(), t.end(), "first:Start"), victim == 1 ? 0 : 1);
        Destroy(go);
    }
}

TEST_F(LifecycleTest, AMessageReachesEveryReceiverWhenOneDestroysItself)
{
    GameObject* go = GameObject::Create("Obj");
    go->SetActive(false); // no creation step, so the destroyer waits for the message
    go->AddComponent<Destroyer>();
    go->AddComponent<Recorder>()->label = "after";
    Trace().clear();
    // Messages reach components on an inactive object too, even ones that have not been woken.
    EXPECT_TRUE(go->SendMessage("Ping"));
    EXPECT_THAT(Trace(), ElementsAre("after:Ping"));
    // Lookup skips the destroyed component at once, without waiting for the end of the frame.
    EXPECT_EQ(go->GetComponent<Destroyer>(), nullptr);
}

TEST_F(LifecycleTest, DeactivationStopsTheRoutinesOfADisabledComponent)
{
    GameObject* go = GameObject::Create("Obj");
    auto* r = go->AddComponent<Recorder>();
    int ticks = 0;
    const Coroutine c = r->StartCoroutine(Ticking(&ticks));
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 3); // disabling the component alone leaves it running
    go->SetActive(false);
    EXPECT_FALSE(c.IsRunning());
    go->SetActive(true);
    r->SetEnabled(true);
    Frames(2);
    // Neither activating the object nor enabling the component brings the stopped routine back.
    EXPECT_EQ(ticks, 3);
}

TEST_F(LifecycleTest, ComponentLookupAndMethodsByName)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    auto* rb = b->AddComponent<Recorder>();
    rb->label = "b";
    // The search goes below direct children: b is a grandchild of root.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    // The search upward begins at the component's own object, so it finds b's transform and not
    // that of a.
    EXPECT_EQ(rb->GetComponentInParent<Transform>(), b->transform());
    a->SetActive(false);
    // b is active itself but sits under the inactive a, which is enough to hide it unless inactive
    // objects are asked for.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rb);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    a->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(GameObject::Find("Root/A/B"), b);
    // A path given to a transform starts below it, so "Root" is left out here, while
    // GameObject::Find names the root as well.
    EXPECT_EQ(root->transform()->Find("A/B"), b->transform());

    Trace().clear();
    EXPECT_TRUE(b->SendMessage("Ping"));
    EXPECT_TRUE(b->SendMessage("PingWith", MessageArg::Int(7)));
    EXPECT_FALSE(b->SendMessage("Nothing"));
    EXPECT_THAT(Trace(), ElementsAre("b:Ping", "b:Ping7"));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldOrLocalPlacement)
{
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Math::Euler(0, 90, 0));
    GameObject* child = GameObject::Create("C");
    child->transform()->SetPosition({10, 0, 5});

    child->transform()->SetParent(parent->transform(), true);
    const Vector3 world = child->transform()->position();
    EXPECT_NEAR(world.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.z, 5.0f, 1e-4f);
    // The child stands at (0, 0, 5) from the parent in the world. The parent's quarter turn about
    // Y takes its local +X to world -Z, so world +Z is local -X and the offset reads (-5, 0, 0).
    EXPECT_NEAR(child->transform()->localPosition().x, -5.0f, 1e-4f);

    // With false the local position is kept, so local x = -5 becomes world x = -5 and the child
    // jumps.
    child->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(child->transform()->position().x, -5.0f, 1e-4f);
}

TEST_F(LifecycleTest, ALogTurnedOffEndsWithItsRuntime)
{
    Debug::SetLogEnabled(false);
    Debug::Log("unheard");
    // Initializing a running runtime again keeps it off; a new runtime is heard.
    const Runtime::Settings settings = Runtime::settings();
    Runtime::Initialize(settings);
    EXPECT_FALSE(Debug::IsLogEnabled());
    Runtime::Shutdown();
    Runtime::Initialize(settings);
    Debug::Log("heard");
    EXPECT_FALSE(log.Contains("unheard"));
    EXPECT_TRUE(log.Contains("heard"));
}

TEST_F(LifecycleTest, AFingerOrAnAxisHeldEndsWithItsRuntime)
{
    Input::TouchDown(0, {540.0f, 700.0f});
    Input::SetAxis("Horizontal", 1.0f);
    Input::SetButton("Fire1", true);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // No frame follows this move before the shutdown, so it is still waiting to be applied and
    // must be discarded with the rest.
    Input::TouchMove(0, {600.0f, 900.0f});
    const Runtime::Settings settings = Runtime::settings();
    Runtime::Shutdown();
    Runtime::Initialize(settings);
    // A frame has to run before the checks, as input left over from the old runtime would show up
    // only then.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Fire1"));
    // The next runtime's first touch goes down where it is put, not where the old one was.
    Input::TouchDown(0, {100.0f, 200.0f});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100.0f, 200.0f));
}

} // namespace
