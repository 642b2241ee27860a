// Scheduling into a warm due queue allocates nothing (counted by this program's operator new).
#include "alloc/CountingNew.h"
#include "framework/timer/GameTimer.h"
#include "framework/timer/LogicDueQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>


namespace {

TEST(LogicDueQueueAllocationTest, AWarmQueueSchedulesAndRunsWithoutAllocating)
{
    Game::GameTimer timer;
    int fired = 0;
    Utility::LogicDueQueue<int> queue([&fired](int& item) { fired += item; });
    int now = 0;
    const auto burst = [&] {
        for (int k = 1; k <= 3; ++k) {
            queue.Add(timer, now + 100 * k, 1);
        }
        for (int i = 0; i < 40; ++i) {
            now += 17;
            timer.OnUpdate(now);
        }
    };
    burst(); // the timer record and the list's room come now
    const std::size_t before = g_allocations.load();
    burst();
    EXPECT_EQ(g_allocations.load(), before);
    EXPECT_EQ(fired, 6);
}

} // namespace
