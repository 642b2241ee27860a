/*
 * Feeds a GameTimer invented clock values through OnUpdate and checks which callbacks ran, in what
 * order, and what the queue still holds. AddTimer schedules a single run at an absolute time,
 * AddConstTimer a first time and an interval, and each callback is handed the time it was due, not
 * the time of the update. The returned record serves RemoveTimer and ChangeTimer, and its id reads
 * 0 once the timer has ended or been dropped.
 */
#include "framework/timer/GameTimer.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TimerInfoPtr = Utility::TimerBase::TimerInfoPtr;

TEST(TimerBaseTest, OneShotRunsOnceWhateverItReturns)
{
    Game::GameTimer timer;
    int calls = 0;
    const TimerInfoPtr info = timer.AddTimer(100, [&](int) { ++calls; return true; }, false);
    timer.OnUpdate(99);
    EXPECT_EQ(calls, 0);
    timer.OnUpdate(100);
    timer.OnUpdate(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(info->id, 0);
    timer.RemoveTimer(info); // already ran out: harmless
    timer.ChangeTimer(info);
}

TEST(TimerBaseTest, RepeatingTimerCatchesUpEachMissedDueTimeWithItsOwnTime)
{
    Game::GameTimer timer;
    std::vector<int> dueTimes;
    std::vector<int> triggerCounts;
    // During a run timeTriggerCount stands at that run's due time, so follow-ups scheduled from it
    // keep the cadence. After the update it moves on to 1000, and the next run is due at 900 + 300
    // = 1200.
    timer.AddConstTimer(0 + 300, 300, [&](int due) {
        dueTimes.push_back(due);
        triggerCounts.push_back(timer.timeTriggerCount);
        return true;
    }, true);
    timer.OnUpdate(1000);
    EXPECT_EQ(dueTimes, (std::vector<int>{300, 600, 900}));
    EXPECT_EQ(triggerCounts, dueTimes);
    EXPECT_EQ(timer.timeTriggerCount, 1000);
    EXPECT_EQ(timer.queue().Front()->callTime, 1200);
    timer.OnUpdate(1199);
    EXPECT_EQ(dueTimes.size(), 3u);
    EXPECT_EQ(timer.timeTriggerCount, 1199); // nothing due: only the time moves
    timer.OnUpdate(1200);
    EXPECT_EQ(dueTimes.back(), 1200);
}

TEST(TimerBaseTest, RepeatingTimerStopsTheFirstTimeItReturnsFalse)
{
    Game::GameTimer timer;
    int calls = 0;
    // Runs at 17, 34 and 51; the third returns false, so the due times from 68 to 170 are not
    // served.
    const TimerInfoPtr info = timer.AddConstTimer(17, 17, [&](int) { return ++calls < 3; }, false);
    timer.OnUpdate(17 * 10);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(info->id, 0);
    EXPECT_EQ(timer.queue().dataAmount(), 0);
}

TEST(TimerBaseTest, CallbacksMayScheduleRemoveAndClearWhileRunning)
{
    Game::GameTimer timer;
    std::vector<std::string> ran;
    TimerInfoPtr self;
    TimerInfoPtr victim;
    // Due at 100, ahead of victim at 120, which is therefore removed before its turn. The
    // follow-up at 150 falls within OnUpdate(200); the late one at 600 is the single entry left.
    self = timer.AddConstTimer(100, 100, [&](int due) {
        ran.push_back("self@" + std::to_string(due));
        // A follow-up on the due time's cadence, due within this same update.
        timer.AddTimer(timer.timeTriggerCount + 50, [&](int d) { ran.push_back("follow@" + std::to_string(d)); return false; }, false);
        // One due after the update's time waits.
        timer.AddTimer(timer.timeTriggerCount + 500, [&](int d) { ran.push_back("late@" + std::to_string(d)); return false; }, false);
        timer.RemoveTimer(victim);
        timer.RemoveTimer(self); // ends itself: not rescheduled
        return true;
    }, false);
    victim = timer.AddTimer(120, [&](int) { ran.push_back("victim"); return false; }, false);
    timer.OnUpdate(200);
    EXPECT_EQ(ran, (std::vector<std::string>{"self@100", "follow@150"}));
    EXPECT_EQ(self->id, 0);
    EXPECT_EQ(timer.queue().dataAmount(), 1);

    // Clearing from inside a callback leaves nothing to reschedule.
    int repeats = 0;
    // Left alone this would run 11 times up to 400. Clearing in the first run also drops the late
    // timer waiting at 600, hence the empty front.
    timer.AddConstTimer(300, 10, [&](int) { ++repeats; timer.ClearAll(); return true; }, false);
    timer.OnUpdate(400);
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(timer.queue().Front(), nullptr);
}

TEST(TimerBaseTest, ThrowingCallbackIsLoggedAndEndsOnlyItsOwnTimer)
{
    Engine::LogCapture log;
    Game::GameTimer timer;
    std::vector<std::string> ran;
    // Held by nobody but the queue: it must outlive its own throw.
    timer.AddConstTimer(10, 10, [&](int due) -> bool {
        ran.push_back("bad@" + std::to_string(due));
        throw std::runtime_error("boom");
    }, false);
    timer.AddConstTimer(20, 20, [&](int due) { ran.push_back("good@" + std::to_string(due)); return true; }, false);
    timer.OnUpdate(60);
    EXPECT_EQ(ran, (std::vector<std::string>{"bad@10", "good@20", "good@40", "good@60"}));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "boom"));
    EXPECT_EQ(timer.queue().dataAmount(), 1);
    EXPECT_EQ(timer.timeTriggerCount, 60);

    // Unheld records that remove themselves or clear the queue from their own callback.
    int selfRemoved = 0;
    Utility::TimerBase::TimerInfo* raw = nullptr;
    // The returned pointer is a temporary, so raw merely observes a record held by the queue.
    // Removing it in its own callback must not free it before the callback returns.
    raw = timer.AddConstTimer(70, 5, [&](int) {
        ++selfRemoved;
        timer.RemoveTimer(timer.queue().Front());
        EXPECT_EQ(raw->constInterval, 5); // still alive
        return true;
    }, false).get();
    // Throws an int, so catching std::exception alone would not be enough. The clear before it
    // takes along the one-shot at 80 and the good timer, also next due at 80.
    timer.AddTimer(75, [&](int) -> bool { timer.ClearAll(); throw 7; }, false);
    int cleared = 0;
    timer.AddTimer(80, [&](int) { ++cleared; return false; }, false);
    timer.OnUpdate(200);
    EXPECT_EQ(selfRemoved, 1);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(timer.queue().dataAmount(), 0);
}

TEST(TimerBaseTest, EqualDueTimesRunInHeapOrderWithinOneUpdate)
{
    Game::GameTimer timer;
    std::vector<char> order;
    const auto add = [&](int at, char name) {
        timer.AddTimer(at, [&order, name](int) { order.push_back(name); return false; }, false);
    };
    // Ties follow the heap, not the order of adding: when 'a' leaves, the last entry 'd' takes the
    // top and an equal time does not displace it; then 'c' replaces 'd' in the same way.
    add(5, 'a');
    add(10, 'b');
    add(10, 'c');
    add(10, 'd');
    timer.OnUpdate(10);
    EXPECT_EQ(order, (std::vector<char>{'a', 'd', 'c', 'b'}));
}

TEST(TimerBaseTest, ChangeTimerMovesTheDueTime)
{
    Game::GameTimer timer;
    std::vector<int> ran;
    const TimerInfoPtr buff = timer.AddTimer(1000, [&](int due) { ran.push_back(due); return false; }, false);
    timer.AddTimer(500, [&](int due) { ran.push_back(due); return false; }, false);
    // The queue is sorted by callTime, so after editing the field ChangeTimer must put the record
    // in its new place, here ahead of the one at 500.
    buff->callTime = 200;
    timer.ChangeTimer(buff);
    timer.OnUpdate(600);
    EXPECT_EQ(ran, (std::vector<int>{200, 500}));
}

TEST(TimerBaseTest, ClearOnSceneUnloadDropsOnlyFlaggedTimers)
{
    Game::GameTimer timer;
    std::vector<int> ran;
    std::vector<TimerInfoPtr> flagged;
    std::vector<TimerInfoPtr> kept;
    for (int i = 0; i < 20; ++i) {
        // The times spread over 100 to 112 with repeats, so the 13 flagged records lie scattered
        // among the 7 kept ones and removal has to work from anywhere in the queue.
        auto info = timer.AddTimer(100 + (i * 7) % 13, [&ran, i](int) { ran.push_back(i); return false; }, i % 3 != 0);
        (i % 3 != 0 ? flagged : kept).push_back(info);
    }
    timer.ClearOnSceneUnload();
    for (const auto& info : flagged) {
        EXPECT_EQ(info->id, 0);
    }
    EXPECT_EQ(timer.queue().dataAmount(), static_cast<int>(kept.size()));
    timer.OnUpdate(1000);
    ASSERT_EQ(ran.size(), kept.size());
    for (int i : ran) {
        EXPECT_EQ(i % 3, 0);
    }
}

} // namespace
