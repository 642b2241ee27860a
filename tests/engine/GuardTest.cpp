// Throws from handlers, completion callbacks and wait conditions end only what threw.
#include "engine/TestComponents.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using EngineTests::Recorder;
using EngineTests::Trace;
using ::testing::ElementsAre;

namespace {

class GuardTest : public TestSupport::EngineTest {};

TEST_F(GuardTest, ThrowingSceneHandlersAreLoggedAndTheLoadCompletes)
{
    // Loaded before the handlers are added, so they first run for the change to SceneB.
    SceneManager::LoadScene("SceneA");
    // The throwing handler is added ahead of the recording one; the record then shows that the
    // throw did not stop the handlers after it.
    SceneManager::sceneUnloaded().Add([](Scene) { throw MissingReferenceError("unload handler threw"); });
    SceneManager::sceneUnloaded().Add([](Scene s) { Trace().push_back("unloaded " + s.name()); });
    SceneManager::sceneLoaded().Add([](Scene, LoadSceneMode) { throw std::runtime_error("load handler threw"); });
    SceneManager::sceneLoaded().Add([](Scene s, LoadSceneMode) { Trace().push_back("loaded " + s.name()); });
    Trace().clear();

    SceneManager::LoadScene("SceneB");
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "unload handler threw"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "load handler threw"));
    // The old scene is taken down whole, and its unload event raised, before the new one awakes;
    // the loaded event comes after OnEnable.
    EXPECT_THAT(Trace(), ElementsAre("A:OnDisable", "A:OnDestroy", "unloaded SceneA", "B:Awake", "B:OnEnable",
                             "loaded SceneB"));
    // The old scene is gone whole; the next load still tears down and raises its events.
    EXPECT_EQ(GameObject::FindIncludingInactive("AInactive"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SceneB");
    Trace().clear();
    // The handlers are still attached and throw again, yet the order is the same in the other
    // direction.
    SceneManager::LoadScene("SceneA");
    EXPECT_THAT(Trace(), ElementsAre("B:OnDisable", "B:OnDestroy", "unloaded SceneB", "A:Awake", "A:OnEnable",
                             "loaded SceneA"));
}

TEST_F(GuardTest, ThrowingCompletionCallbacksLeaveTheOthersAndTheFrame)
{
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("SceneB");
    std::vector<std::string> seen;
    op->OnCompleted([](AsyncOperation&) { throw std::runtime_error("first callback threw"); });
    op->OnCompleted([&](AsyncOperation&) { seen.push_back("second"); });
    Frames(5);
    EXPECT_TRUE(op->isDone());
    EXPECT_THAT(seen, ElementsAre("second"));
    // The operation is already done, so the callback runs inside this call. Its throw is logged
    // rather than passed to the caller, and no frame is needed before the check.
    op->OnCompleted([](AsyncOperation&) { throw std::runtime_error("late callback threw"); });
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "first callback threw"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "late callback threw"));
    // The frame that completed the load went on: the new scene started and updates.
    Trace().clear();
    Frames(1);
    EXPECT_THAT(Trace(), testing::Contains("B:Update"));
}

// Waits on the condition in one of two ways and reports how the wait ended: caught is set if the
// condition threw, and after grows only if the wait ended normally. The routine outlives the call
// that created it, so both pointers must stay valid until it finishes.
Routine WaitOn(std::function<bool()> condition, bool until, int* after, bool* caught)
{
    try {
        if (until) {
            const WaitUntil wait{std::move(condition)};
            co_await wait;
        } else {
            const WaitWhile wait{std::move(condition)};
            co_await wait;
        }
    } catch (const MissingReferenceError&) {
        *caught = true;
        co_return;
    }
    ++*after;
}

// Never ends by itself. Its count shows that the scheduler goes on while other routines fail.
Routine Ticker(int* ticks)
{
    while (true) {
        ++*ticks;
        co_await NextFrame{};
    }
}

TEST_F(GuardTest, AThrowingConditionEndsOnlyItsRoutine)
{
    GameObject* go = GameObject::Create("Obj");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> gone = GameObject::Create("Gone");
    Destroy(gone.get());
    // Reading through the reference to a destroyed object throws MissingReferenceError, which
    // makes this a condition that fails when polled.
    const auto readGone = [gone] { return gone->activeSelf(); };
    int ticks = 0;
    int after = 0;
    bool caughtUntil = false;
    bool caughtWhile = false;
    const Coroutine ticker = r->StartCoroutine(Ticker(&ticks));
    const Coroutine until = r->StartCoroutine(WaitOn(readGone, true, &after, &caughtUntil));
    const Coroutine whileWait = r->StartCoroutine(WaitOn(readGone, false, &after, &caughtWhile));
    Frames(1);
    // The throw reaches the routine at its wait, where it can be caught.
    EXPECT_TRUE(caughtUntil);
    EXPECT_TRUE(caughtWhile);
    EXPECT_FALSE(until.IsRunning());
    EXPECT_FALSE(whileWait.IsRunning());

    // Uncaught, it is logged and ends the routine; the others go on and routines start afresh.
    const Coroutine bare = r->StartCoroutine([](std::function<bool()> c) -> Routine {
        // The condition comes in as a parameter and not as a capture: parameters are kept with the
        // coroutine, while captures would vanish with the temporary lambda at the end of the
        // statement.
        const WaitUntil wait{std::move(c)};
        co_await wait;
    }(readGone));
    Frames(2);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "The object is gone"));
    EXPECT_FALSE(bare.IsRunning());
    EXPECT_TRUE(ticker.IsRunning());
    // One tick at the start, one in the first frame and two in the Frames(2) above make 4, so no
    // frame was lost to the throws.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(after, 0);
    bool done = false;
    r->StartCoroutine([](bool* d) -> Routine {
        co_await NextFrame{};
        *d = true;
    }(&done));
    Frames(1);
    EXPECT_TRUE(done);
    // Only the ticker is left; the two caught waits, the uncaught one and the short routine have
    // all gone from the scheduler.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
}

// Notes in out how far it got: a sequence whose condition throws leaves "waits" but never "after
// the wait".
Task<> SequenceWaitingOn(std::function<bool()> condition, std::vector<std::string>* out)
{
    out->push_back("waits");
    const WaitUntil wait{std::move(condition)};
    co_await wait;
    out->push_back("after the wait");
}

TEST_F(GuardTest, AThrowingConditionEndsOnlyItsSequence)
{
    std::vector<std::string> out;
    Ref<GameObject> gone = GameObject::Create("Gone");
    Destroy(gone.get());
    int polls = 0;
    Task<> failing = SequenceWaitingOn([gone] { return gone->activeSelf(); }, &out);
    // True on the third poll only, so it has to be polled frame after frame while the sequences
    // beside it fail.
    Task<> healthy = SequenceWaitingOn([&polls] { return ++polls == 3; }, &out);
    // An awaiting caller receives the throw.
    bool caught = false;
    // The inner task is passed as a parameter so that it lives in the caller's own coroutine state
    // until the await is over.
    Task<> caller = [](Task<> inner, bool* c) -> Task<> {
        try {
            co_await inner;
        } catch (const MissingReferenceError&) {
            *c = true;
        }
    }(SequenceWaitingOn([gone] { return gone->activeSelf(); }, &out), &caught);
    Frames(4);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(caught);
    EXPECT_TRUE(caller.IsCompleted());
    EXPECT_TRUE(healthy.IsCompleted());
    EXPECT_THAT(out, ElementsAre("waits", "waits", "waits", "after the wait"));
    // Three sequences ran and two of them threw. The one awaited by caller handed its error over
    // and is not logged, which leaves one entry.
    EXPECT_EQ(log.Count("The object is gone"), 1); // the sequence nobody awaited
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

Task<int> FailsAtOnce()
{
    throw std::runtime_error("failed before any wait");
    // Never reached, but co_return is what makes this function a coroutine. Without it the throw
    // would leave the call directly instead of being stored in the returned task.
    co_return 0;
}

TEST_F(GuardTest, AnEarlyFailureIsLoggedOnlyWhenNobodyAwaitsIt)
{
    bool handled = false;
    Task<> caller = [](bool* h) -> Task<> {
        try {
            co_await FailsAtOnce();
        } catch (const std::runtime_error&) {
            *h = true;
        }
    }(&handled);
    // No frame has passed: a task runs at once up to its first wait, so the failure was already
    // caught inside the call above.
    EXPECT_TRUE(handled);
    EXPECT_EQ(log.Count("failed before any wait"), 0);

    {
        Task<int> ignored = FailsAtOnce();
        EXPECT_TRUE(ignored.IsFaulted());
        // While the task is still held, somebody could yet await it, so nothing is logged. The
        // entry appears when it is destroyed at the end of this block.
        EXPECT_EQ(log.Count("failed before any wait"), 0);
    }
    EXPECT_EQ(log.Count("failed before any wait"), 1);
    // The discarded task is a temporary that dies at the end of this statement, so its failure is
    // logged at once and the count becomes 2.
    static_cast<void>(FailsAtOnce());
    EXPECT_EQ(log.Count("failed before any wait"), 2);
}

} // namespace
