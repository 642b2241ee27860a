// Sequences start in battle frames (server requests, scene loads): once sequences of the same
// frame sizes have run, starting and finishing more of them allocates nothing, and nested ones
// of different sizes still hand over their values.
#include "alloc/CountingNew.h"
#include "support/EngineTest.h"

#include "engine/Task.h"

#include <array>
#include <cstddef>

using namespace Engine;

namespace {

class TaskAllocationTest : public TestSupport::EngineTest {};

Task<int> Small(int v)
{
    co_await NextFrameAsync{};
    co_return v;
}

// A frame several size steps larger than Small's: its scratch lives across the wait.
Task<int> Large(int v)
{
    std::array<int, 300> scratch{};
    scratch[static_cast<size_t>(v) % scratch.size()] = v;
    co_await NextFrameAsync{};
    co_return scratch[static_cast<size_t>(v) % scratch.size()] + 1;
}

Task<> Outer(int v, int* out)
{
    const int a = co_await Small(v);
    const int b = co_await Large(v);
    *out = a + b;
}

TEST_F(TaskAllocationTest, WarmSequencesStartAndFinishWithoutAllocating)
{
    const size_t liveBefore = TaskScheduler::LiveCount();
    std::array<int, 6> out{};
    for (int round = 0; round < 5; ++round) {
        out.fill(0);
        const size_t before = g_mainAllocations.load();
        for (int k = 0; k < static_cast<int>(out.size()); ++k) {
            // Not awaited: each runs on by itself once its handle goes.
            (void)Outer(round * 10 + k, &out[static_cast<size_t>(k)]);
        }
        Frames(4);
        if (round >= 2) {
            EXPECT_EQ(g_mainAllocations.load() - before, 0u) << "round " << round;
        }
        for (int k = 0; k < static_cast<int>(out.size()); ++k) {
            EXPECT_EQ(out[static_cast<size_t>(k)], 2 * (round * 10 + k) + 1) << "round " << round << " sequence " << k;
        }
        EXPECT_EQ(TaskScheduler::LiveCount(), liveBefore) << "round " << round;
    }
}

} // namespace
