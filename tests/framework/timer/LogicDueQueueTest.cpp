#include "framework/timer/GameTimer.h"
#include "framework/timer/LogicDueQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Fired = std::vector<std::pair<int, int>>; // (clock, item)

TEST(LogicDueQueueTest, ItemsRunAtTheirTimesInOrderOnOneTimer)
{
    Game::GameTimer timer;
    Fired fired;
    int clock = 0;
    Utility::LogicDueQueue<int> queue([&](int& item) { fired.emplace_back(clock, item); });
    queue.Add(timer, 200, 2);
    queue.Add(timer, 100, 1);
    queue.Add(timer, 200, 3); // same time: after the one added before it
    queue.Add(timer, 100, 4);
    EXPECT_EQ(timer.queue().dataAmount(), 1);
    for (clock = 0; clock <= 300; clock += 17) {
        timer.OnUpdate(clock);
    }
    EXPECT_EQ(fired, (Fired{{102, 1}, {102, 4}, {204, 2}, {204, 3}}));

    // Idle, the timer stays queued; a new item brings it forward, even one due already.
    EXPECT_EQ(timer.queue().dataAmount(), 1);
    fired.clear();
    queue.Add(timer, 300, 5);
    timer.OnUpdate(clock);
    EXPECT_EQ(fired, (Fired{{clock, 5}}));

    // Taken away from the timer (a scene unload), it comes back with the next item.
    timer.ClearAll();
    fired.clear();
    queue.Add(timer, clock + 10, 6);
    timer.OnUpdate(clock + 10);
    EXPECT_EQ(fired, (Fired{{clock, 6}}));
}

TEST(LogicDueQueueTest, AHandlerMayAddAndAQueueThatGoesEndsItsTimer)
{
    Game::GameTimer timer;
    std::vector<int> fired;
    Utility::LogicDueQueue<int>* self = nullptr;
    auto queue = std::make_unique<Utility::LogicDueQueue<int>>([&](int& item) {
        fired.push_back(item);
        if (item < 3) {
            self->Add(timer, 100 * (item + 1), item + 1);
        }
    });
    self = queue.get();
    queue->Add(timer, 100, 1);
    timer.OnUpdate(1000); // catches up: each follow-up runs at its own time
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));

    queue->Add(timer, 1100, 9);
    queue.reset();
    timer.OnUpdate(2000);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(timer.queue().dataAmount(), 0);
}

} // namespace
