// The logic timer heap: scheduling and draining many timers, as a battle does every logic frame.
#include "framework/timer/GameTimer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace {

// Scatters due times over a window so that sifts do real work.
int DueTime(int i, int window) { return static_cast<int>((static_cast<uint32_t>(i) * 2654435761u) % static_cast<uint32_t>(window)); }

// Each iteration times a timer's whole life: construction, scheduling, draining and destruction.
void BM_ScheduleAndRunOneShots(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    int64_t ran = 0;
    for (auto _ : state) {
        Game::GameTimer timer;
        for (int i = 0; i < count; ++i) {
            timer.AddTimer(DueTime(i, 100000), [&ran](int) { ++ran; return false; }, true);
        }
        // Drained in 17 ms logic frames.
        for (int t = 0; t <= 100000; t += 17) {
            timer.OnUpdate(t);
        }
        // The last step of 17 lands on 99994, so timers due from 99995 to 99999 still need this
        // call.
        timer.OnUpdate(100000);
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ScheduleAndRunOneShots)->Arg(100000)->Unit(benchmark::kMillisecond);

// The simplest thing that does the same job: a standard priority queue of the same shared
// records under a plain comparator, keeping no positions (so nothing could be removed or re-timed).
void BM_ScheduleAndRunOneShotsPlainQueue(benchmark::State& state)
{
    using Info = Utility::TimerBase::TimerInfo;
    using InfoPtr = std::shared_ptr<Info>;
    // std::priority_queue keeps its greatest element on top, so the arguments are swapped to bring
    // the earliest timer there; drain relies on that when it stops at the first one not yet due.
    struct Later {
        bool operator()(const InfoPtr& a, const InfoPtr& b) const { return Info::Compare(*b, *a); }
    };
    const int count = static_cast<int>(state.range(0));
    int64_t ran = 0;
    for (auto _ : state) {
        std::priority_queue<InfoPtr, std::vector<InfoPtr>, Later> queue;
        for (int i = 0; i < count; ++i) {
            auto info = std::make_shared<Info>();
            info->callBack = [&ran](int) { ++ran; return false; };
            info->callTime = DueTime(i, 100000);
            queue.push(std::move(info));
        }
        const auto drain = [&](int time) {
            while (!queue.empty() && queue.top()->callTime <= time) {
                // The reference points into a record the queue holds, so the callback has to run
                // before pop, which may free it.
                const Info& top = *queue.top();
                top.callBack(top.callTime);
                queue.pop();
            }
        };
        for (int t = 0; t <= 100000; t += 17) {
            drain(t);
        }
        drain(100000);
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ScheduleAndRunOneShotsPlainQueue)->Arg(100000)->Unit(benchmark::kMillisecond);

// The timer is filled once, outside the timed loop, so only OnUpdate is measured.
void BM_RepeatingTimersOverManyFrames(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Game::GameTimer timer;
    int64_t ran = 0;
    for (int i = 0; i < count; ++i) {
        // Both times vary with i so that the work spreads over the frames; for i = 7 the second
        // argument is 300.
        timer.AddConstTimer(DueTime(i, 500), 100 + (i % 5) * 100, [&ran](int) { ++ran; return true; }, true);
    }
    int now = 0;
    for (auto _ : state) {
        // Time carries on from one iteration to the next, so each iteration is one new 17 ms
        // frame.
        now += 17;
        timer.OnUpdate(now);
    }
    benchmark::DoNotOptimize(ran);
    // Items are callbacks that ran, not frames, so the rate stays comparable between timer counts.
    state.SetItemsProcessed(ran);
}
BENCHMARK(BM_RepeatingTimersOverManyFrames)->Arg(1000)->Arg(100000);

void BM_RemoveAndChange(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Game::GameTimer timer;
        // The returned handles are kept because ChangeTimer and RemoveTimer take them.
        std::vector<Utility::TimerBase::TimerInfoPtr> infos;
        infos.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            infos.push_back(timer.AddTimer(DueTime(i, 100000), [](int) { return false; }, false));
        }
        for (int i = 0; i < count; i += 2) {
            // The due time is edited inside the queued record, so ChangeTimer has to follow before
            // the queue's order is relied on again.
            infos[static_cast<size_t>(i)]->callTime += 50;
            timer.ChangeTimer(infos[static_cast<size_t>(i)]);
        }
        // Odd entries only: the even ones were re-timed above and stay queued, 50000 of 100000.
        for (int i = 1; i < count; i += 2) {
            timer.RemoveTimer(infos[static_cast<size_t>(i)]);
        }
        benchmark::DoNotOptimize(timer.queue().Front());
    }
    // Each timer counts once, although it is added and then either re-timed or removed.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RemoveAndChange)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
