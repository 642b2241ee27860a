// Containers and shared objects on the kept storage reuse what was dropped before.
#include "alloc/CountingNew.h"
#include "engine/KeptAllocator.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace {

using KeptMap = std::map<int, std::array<double, 5>, std::less<int>, Engine::KeptAllocator<std::pair<const int, std::array<double, 5>>>>;

struct Payload {
    explicit Payload(int v) : value(v) {}
    int value;
    std::array<char, 200> body{};
};

TEST(KeptAllocatorTest, RefillingWhatWasDroppedAllocatesNothing)
{
    KeptMap map;
    std::vector<std::shared_ptr<Payload>> shared;
    shared.reserve(64);
    auto fill = [&] {
        for (int i = 0; i < 64; ++i) {
            map[i][0] = i;
            shared.push_back(Engine::MakeKept<Payload>(i));
        }
    };
    fill();
    map.clear();
    shared.clear();

    const size_t before = g_allocations.load();
    fill();
    EXPECT_EQ(g_allocations.load() - before, 0u);
    // Reused memory holds what was built in it, not what was there before.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(map.at(i)[0], i);
        EXPECT_EQ(map.at(i)[1], 0.0);
        EXPECT_EQ(shared[static_cast<size_t>(i)]->value, i);
    }
    // A weak handle keeps the block until it goes too; then it is kept for the next one.
    std::weak_ptr<Payload> weak = shared.front();
    shared.clear();
    EXPECT_TRUE(weak.expired());
    weak.reset();
    const size_t again = g_allocations.load();
    fill();
    EXPECT_EQ(g_allocations.load() - again, 0u);
}

TEST(KeptAllocatorTest, ARefusedSizeThrowsInsteadOfWrapping)
{
    Engine::KeptAllocator<Payload> alloc;
    EXPECT_THROW((void)alloc.allocate(static_cast<size_t>(-1) / 8), std::bad_array_new_length);
}

} // namespace
