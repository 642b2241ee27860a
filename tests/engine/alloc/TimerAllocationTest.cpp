// Timers made all through a battle (a buff's life, a death, a delayed shot) reuse the records and
// callables of those that ran out: a warm logic timer schedules without the heap, in the same order.
#include "alloc/CountingNew.h"
#include "engine/KeptFunction.h"
#include "framework/timer/GameTimer.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

TEST(TimerAllocationTest, AWarmTimerSchedulesSmallAndLargeCallbacksWithoutAllocatingInDueOrder)
{
    Game::GameTimer timer;
    std::vector<int> fired;
    fired.reserve(64);
    const auto life = std::make_shared<int>(7);
    const std::weak_ptr<int> weak = life;
    std::array<int, 60> big{}; // beyond the record's own buffer
    int now = 0;
    const auto round = [&] {
        const int base = now;
        // A weak handle (no trivially copyable capture), a large capture, and a repeating timer.
        timer.AddTimer(base + 40, [weak, &fired](int) { fired.push_back(*weak.lock()); return false; }, true);
        timer.AddTimer(base + 25, [big, &fired](int) { fired.push_back(static_cast<int>(big.size())); return true; }, false);
        timer.AddTimer(base + 45, [&fired](int t) { fired.push_back(t); return false; }, true);
        int ticks = 0;
        timer.AddConstTimer(base + 10, 10, [&fired, &ticks](int) { fired.push_back(-++ticks); return ticks < 3; }, true);
        for (int i = 0; i < 5; ++i) {
            now += 17;
            timer.OnUpdate(now);
        }
    };
    round(); // the records, boxes and the heap's room come now
    const std::vector<int> first = fired;
    fired.clear();
    const std::size_t before = g_allocations.load();
    round();
    EXPECT_EQ(g_allocations.load(), before);
    // Due order, a callback getting its own due time; a one-shot's true does not repeat it.
    EXPECT_EQ(first, (std::vector<int>{-1, -2, 60, -3, 7, 45}));
    EXPECT_EQ(fired, (std::vector<int>{-1, -2, 60, -3, 7, 130}));
    EXPECT_EQ(timer.queue().dataAmount(), 0);
}

TEST(TimerAllocationTest, ALargeCallableIsCopiedWholeAndDestroyedOnce)
{
    struct Large {
        std::shared_ptr<int> count;
        std::array<char, 200> pad{};
        int calls = 0;
        int operator()(int x)
        {
            ++calls;
            return x + calls + *count;
        }
    };
    const auto count = std::make_shared<int>(100);
    {
        Engine::KeptFunction<int(int)> a = Large{count};
        EXPECT_EQ(a(1), 102);
        Engine::KeptFunction<int(int)> b = a; // its own copy, with a's state at the time
        EXPECT_EQ(b(1), 103);
        EXPECT_EQ(a(1), 103);
        EXPECT_EQ(count.use_count(), 3);
        b = nullptr;
        EXPECT_FALSE(b);
        EXPECT_EQ(count.use_count(), 2);
    }
    EXPECT_EQ(count.use_count(), 1);

    // Once one was dropped, the next takes its block.
    { Engine::KeptFunction<int(int)> warm = Large{count}; }
    const std::size_t before = g_allocations.load();
    {
        Engine::KeptFunction<int(int)> again = Large{count};
        EXPECT_EQ(again(0), 101);
    }
    EXPECT_EQ(g_allocations.load(), before);
}

} // namespace
