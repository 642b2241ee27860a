/*
 * Checks the global timer: one-shot and repeating timers that run in order of due time, and
 * callbacks run once per frame. During a callback usedCallTime holds the time the timer was due
 * and not the time of the frame, so the tests compare the two to show that repeats do not drift. A
 * timer that has finished or been removed has id 0.
 */
#include "framework/timer/global/GameTimer.h"

#include "support/EngineTest.h"

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace Engine;

namespace {

class GlobalGameTimerTest : public TestSupport::EngineTest {};

TEST_F(GlobalGameTimerTest, PersistentSingletonRecreatedEmptyAfterDestroy)
{
    ::GameTimer* timer = ::GameTimer::getInstance();
    ASSERT_EQ(GameObject::Find("(GlobalSingleton) GameTimer"), timer->gameObject());
    EXPECT_EQ(timer->gameObject()->scene(), SceneManager::persistentScene());
    timer->AddConstTimer(0.0f, 0.3f, [] {});
    ::GameTimer::destroyInstance();
    // Gives the destruction a frame to finish. The old pointer must not be used from here on.
    Frames(1);
    ::GameTimer* fresh = ::GameTimer::getInstance();
    EXPECT_NE(fresh, nullptr);
    // The new object may get the old address, so the empty timer list is what shows that it is
    // fresh.
    EXPECT_EQ(fresh->timerAmount(), 0);
}

TEST_F(GlobalGameTimerTest, RepeatingTimerRunsAtEachDueStepAndHaltsAtTimeScaleZero)
{
    Frames(2);
    ::GameTimer* timer = ::GameTimer::getInstance();
    const float start = timer->usedCallTime;
    EXPECT_FLOAT_EQ(start, Time::time());
    struct Call {
        float due;
        float now;
    };
    std::vector<Call> calls;
    // Records the due time next to the frame's time, so lateness can be told from drift.
    timer->AddConstTimer(0.0f, 0.3f, [&] { calls.push_back({timer->usedCallTime, Time::time()}); });

    Frames(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].due, start);
    EXPECT_GE(calls[0].now, start);
    EXPECT_LT(calls[0].now, start + Time::kFixedDeltaTime + 1e-4f);

    Seconds(1.0);
    for (size_t i = 1; i < calls.size(); ++i) {
        EXPECT_NEAR(calls[i].due, start + 0.3f * static_cast<float>(i), 1e-4f);
        EXPECT_GE(calls[i].now + 1e-5f, calls[i].due); // at the first step at or after its due time
        EXPECT_LT(calls[i].now, calls[i].due + Time::kFixedDeltaTime + 1e-4f);
    }
    const size_t before = calls.size();
    // Due at 0, 0.3, 0.6 and 0.9 after the start, which makes at least four calls in one second.
    EXPECT_GE(before, 4u);

    Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_EQ(calls.size(), before);
    Time::SetTimeScale(1.0f);
    // Longer than one interval but shorter than two, so exactly one more call fits. Time spent at
    // scale zero must not be made up.
    Seconds(0.35);
    ASSERT_EQ(calls.size(), before + 1); // the next due time, none skipped
    EXPECT_NEAR(calls.back().due, start + 0.3f * static_cast<float>(before), 1e-4f);
}

TEST_F(GlobalGameTimerTest, ShortIntervalRunsSeveralTimesInOneStepAndNestedTimersKeepItsDueTime)
{
    ::GameTimer* timer = ::GameTimer::getInstance();
    std::vector<float> dues;
    std::vector<float> nested;
    int ticks = 0;
    ::GameTimer::TimerInfoPtr fast;
    // The pointer is declared beforehand because the callback refers to it; it is assigned before
    // the first frame can run the callback.
    fast = timer->AddConstTimer(0.0f, 0.005f, [&] {
        dues.push_back(timer->usedCallTime);
        if (++ticks == 6) {
            timer->AddTimer(0.5f, [&] { nested.push_back(timer->usedCallTime); });
            timer->RemoveTimer(fast); // inside its own callback: not rescheduled
        }
    });
    Frames(3);
    ASSERT_EQ(dues.size(), 6u);
    EXPECT_EQ(fast->id, 0);
    Seconds(1.0);
    ASSERT_EQ(nested.size(), 1u);
    // The nested delay counts from the due time of the sixth tick, so it does not depend on where
    // the frame fell.
    EXPECT_NEAR(nested[0], dues[5] + 0.5f, 1e-4f);
}

TEST_F(GlobalGameTimerTest, OneShotAndRemovalFromTheMiddle)
{
    ::GameTimer* timer = ::GameTimer::getInstance();
    std::vector<int> order;
    std::vector<::GameTimer::TimerInfoPtr> infos;
    for (int i = 0; i < 7; ++i) {
        // Gives seven different delays out of order: the factors for i = 0 to 6 are 0, 3, 6, 2, 5,
        // 1, 4.
        const float delay = 0.05f * static_cast<float>((i * 3) % 7);
        infos.push_back(timer->AddTimer(delay, [&order, i] { order.push_back(i); }));
    }
    timer->RemoveTimer(infos[3]);
    // Removing a timer twice has no further effect, so the amount drops by one only.
    timer->RemoveTimer(infos[3]);
    EXPECT_EQ(timer->timerAmount(), 6);
    Seconds(1.0);
    // By due time: i = 0, 5, (3 removed), 1, 6, 4, 2.
    EXPECT_EQ(order, (std::vector<int>{0, 5, 1, 6, 4, 2}));
    for (const auto& info : infos) {
        EXPECT_EQ(info->id, 0);
    }
}

TEST_F(GlobalGameTimerTest, ThrowingCallbacksAreLoggedAndTheRestGoOn)
{
    Frames(1);
    ::GameTimer* timer = ::GameTimer::getInstance();
    int bad = 0;
    int good = 0;
    int perFrame = 0;
    // Due before the good one and repeating: it must neither stay at the front nor repeat.
    timer->AddConstTimer(0.02f, 0.02f, [&] {
        ++bad;
        throw std::runtime_error("timer boom");
    });
    timer->AddConstTimer(0.04f, 0.02f, [&] { ++good; });
    timer->AddUpdateCallBack([]() -> bool { throw std::runtime_error("frame boom"); });
    timer->AddUpdateCallBack([&] { ++perFrame; return true; });
    Frames(30);
    EXPECT_EQ(bad, 1);
    EXPECT_GE(good, 20);
    // Just the good timer is left; the one that threw is gone although it was set to repeat.
    EXPECT_EQ(timer->timerAmount(), 1);
    EXPECT_EQ(perFrame, 30);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "timer boom"));
    // Logged once in 30 frames, so a per-frame callback that throws is dropped, while the one
    // added after it still runs in each frame.
    EXPECT_EQ(log.Count("frame boom"), 1);
}

TEST_F(GlobalGameTimerTest, PerFrameCallbacksStayWhileTheyReturnTrue)
{
    ::GameTimer* timer = ::GameTimer::getInstance();
    int a = 0;
    int b = 0;
    int added = 0;
    // Returns true twice and false on the third call, which ends it.
    timer->AddUpdateCallBack([&] { return ++a < 3; });
    timer->AddUpdateCallBack([&] {
        if (++b == 1) {
            // Added during the walk: called in the same frame.
            timer->AddUpdateCallBack([&] { ++added; return false; });
        }
        return true;
    });
    Frames(5);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Time::frameCount(), 5);
}

} // namespace
