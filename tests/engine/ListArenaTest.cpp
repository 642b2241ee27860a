#include "engine/physics/ListArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Engine;

namespace {

using Arena = ListArena<int>;

// Lists in an arena beside the same lists as vectors: every push and erase is done to both.
struct Model {
    Arena arena;
    std::vector<Arena::List> lists;
    std::vector<std::vector<int>> expected;
    int packsSeen = 0;

    explicit Model(size_t count) : lists(count), expected(count) {}

    void Push(size_t i, int value)
    {
        arena.Push(lists[i], value, [&](auto&& f) {
            ++packsSeen;
            for (Arena::List& l : lists) {
                f(l);
            }
        });
        expected[i].push_back(value);
    }
    void Erase(size_t i, uint32_t at)
    {
        arena.EraseAt(lists[i], at);
        expected[i][at] = expected[i].back();
        expected[i].pop_back();
    }
    void Check() const
    {
        for (size_t i = 0; i < lists.size(); ++i) {
            ASSERT_EQ(lists[i].size, expected[i].size()) << "list " << i;
            const std::vector<int> got(arena.At(lists[i]), arena.At(lists[i]) + lists[i].size);
            ASSERT_EQ(got, expected[i]) << "list " << i;
        }
        // No two lists share room.
        std::vector<std::pair<uint32_t, uint32_t>> spans;
        for (const Arena::List& l : lists) {
            if (l.size != 0) {
                ASSERT_LE(size_t{l.begin} + l.room, arena.capacity());
                spans.emplace_back(l.begin, l.begin + l.room);
            }
        }
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i) {
            ASSERT_LE(spans[i - 1].second, spans[i].first);
        }
    }
};

} // namespace

// Lists that grow, shrink, empty and refill in random turns keep their entries in order through
// every move, packing and growth of the buffer, whether it was planned or starts empty.
TEST(ListArenaTest, ListsKeepTheirEntriesThroughMovesPackingsAndGrowth)
{
    for (const size_t planned : {size_t{0}, size_t{64}, size_t{1024}}) {
        SCOPED_TRACE(planned);
        Model m(40);
        m.arena.Plan(planned);
        std::mt19937 rng(7);
        for (int step = 0; step < 20000; ++step) {
            const size_t i = rng() % m.lists.size();
            // Phases that fill and drain, so lists reach new highs after others gave up room.
            const bool filling = (step / 2500) % 2 == 0;
            if (m.expected[i].empty() || rng() % 100 < (filling ? 70u : 30u)) {
                m.Push(i, step);
            } else {
                m.Erase(i, static_cast<uint32_t>(rng() % m.expected[i].size()));
            }
            if (step % 500 == 0) {
                m.Check();
            }
        }
        m.Check();
        EXPECT_GT(m.packsSeen, 0);
    }
}

// Room given up by lists that emptied serves another list's growth: a planned buffer holding a
// bounded number of entries never grows, however the entries move between lists.
TEST(ListArenaTest, APlannedBufferServesEntriesMovingBetweenLists)
{
    constexpr int kEntries = 300;
    Model m(60);
    m.arena.Plan(kEntries * 6);
    const size_t capacity = m.arena.capacity();
    std::mt19937 rng(3);
    for (int v = 0; v < kEntries; ++v) {
        m.Push(rng() % m.lists.size(), v);
    }
    const size_t n = m.lists.size();
    size_t target = 0;
    for (int round = 0; round < 200; ++round) {
        // All entries crowd into one list, then spread out over the others again.
        const bool crowd = round % 2 == 0;
        if (crowd) {
            target = rng() % n;
        }
        for (size_t i = 0; i < n; ++i) {
            while (!m.expected[i].empty() && (i != target) == crowd) {
                const int v = m.expected[i].back();
                m.Erase(i, static_cast<uint32_t>(m.expected[i].size() - 1));
                m.Push(crowd ? target : (target + 1 + static_cast<size_t>(v) % (n - 1)) % n, v);
            }
        }
    }
    m.Check();
    EXPECT_EQ(m.arena.capacity(), capacity);
}
