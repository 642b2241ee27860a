#include "framework/container/PriorityQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Item : Utility::PriorityQueueData {
    explicit Item(int k) : key(k) {}
    int key;
    static bool Compare(const Item& a, const Item& b) { return a.key < b.key; }
};
using ItemPtr = std::shared_ptr<Item>;

// Keys by heap position, 1-based order; also checks every record's id matches its slot.
std::vector<int> Keys(const Utility::PriorityQueue<Item>& q)
{
    std::vector<int> keys;
    const auto& array = q.GetDataArray();
    for (int p = 1; p <= q.dataAmount(); ++p) {
        EXPECT_EQ(array[p - 1]->id, p);
        keys.push_back(array[p - 1]->key);
    }
    return keys;
}

std::vector<ItemPtr> PushAll(Utility::PriorityQueue<Item>& q, const std::vector<int>& keys)
{
    std::vector<ItemPtr> items;
    for (int k : keys) {
        items.push_back(std::make_shared<Item>(k));
        q.Push(items.back());
    }
    return items;
}

TEST(PriorityQueueTest, RemoveFromTheMiddleMovesTheLastEntryUpWhenEarlier)
{
    Utility::PriorityQueue<Item> q;
    const auto items = PushAll(q, {1, 10, 2, 11, 12, 3, 4});
    ASSERT_EQ(Keys(q), (std::vector<int>{1, 10, 2, 11, 12, 3, 4}));
    q.Remove(items[3]); // 11 at position 4: the last entry 4 takes its place and rises past 10
    EXPECT_EQ(items[3]->id, 0);
    EXPECT_EQ(Keys(q), (std::vector<int>{1, 4, 2, 10, 12, 3}));
    EXPECT_EQ(q.GetDataArray()[6], nullptr);

    q.Remove(items[0]); // the root: 3 moves down from the top
    EXPECT_EQ(q.Front()->key, 2);
    EXPECT_EQ(Keys(q), (std::vector<int>{2, 4, 3, 10, 12}));

    // Removing twice, or an item never queued, changes nothing.
    q.Remove(items[0]);
    q.Remove(std::make_shared<Item>(0));
    EXPECT_EQ(q.dataAmount(), 5);
    for (int expected : {2, 3, 4, 10, 12}) {
        EXPECT_EQ(q.Front()->key, expected);
        q.PopFront();
    }
    EXPECT_EQ(q.Front(), nullptr);
    q.PopFront();
}

TEST(PriorityQueueTest, EqualKeysNeverPassEachOtherAndTheLeftChildWinsTies)
{
    Utility::PriorityQueue<Item> q;
    const auto items = PushAll(q, {5, 7, 7, 9});
    q.Remove(items[0]); // 9 comes to the top; both children are 7 and the left one rises
    EXPECT_EQ(q.Front(), items[1]);
    EXPECT_EQ(Keys(q), (std::vector<int>{7, 9, 7}));

    Utility::PriorityQueue<Item> ties;
    const auto equal = PushAll(ties, {5, 10, 10, 10});
    std::vector<ItemPtr> order;
    while (ties.Front() != nullptr) {
        order.push_back(ties.Front());
        ties.PopFront();
    }
    // Heap order, not insertion order.
    EXPECT_EQ(order, (std::vector<ItemPtr>{equal[0], equal[3], equal[2], equal[1]}));
}

TEST(PriorityQueueTest, UpdateMovesAChangedKeyEitherWay)
{
    Utility::PriorityQueue<Item> q;
    const auto items = PushAll(q, {1, 2, 3, 4, 5});
    items[4]->key = 0;
    q.Update(items[4]);
    EXPECT_EQ(q.Front(), items[4]);
    items[4]->key = 9;
    q.Update(items[4]);
    EXPECT_EQ(Keys(q), (std::vector<int>{1, 2, 3, 4, 9}));

    // A record taken out (or from another queue) is ignored.
    Utility::PriorityQueue<Item> other;
    other.Update(items[0]);
    other.Remove(items[0]);
    EXPECT_EQ(items[0]->id, 1);
    EXPECT_EQ(q.Front(), items[0]);
}

TEST(PriorityQueueTest, GrowsByDoublingAndClearAllLeavesStaleIdsHarmless)
{
    Utility::PriorityQueue<Item> q;
    EXPECT_EQ(q.GetDataArray().size(), 16u);
    std::vector<int> keys;
    for (int k = 17; k >= 1; --k) {
        keys.push_back(k);
    }
    const auto items = PushAll(q, keys);
    EXPECT_EQ(q.GetDataArray().size(), 32u);
    EXPECT_EQ(q.dataAmount(), 17);
    for (int expected = 1; expected <= 17; ++expected) {
        ASSERT_EQ(q.Front()->key, expected);
        q.PopFront();
    }
    EXPECT_EQ(q.GetDataArray().size(), 32u);

    const auto again = PushAll(q, {3, 1, 2});
    q.ClearAll();
    EXPECT_EQ(q.dataAmount(), 0);
    EXPECT_EQ(again[1]->id, 1); // left as it was
    const auto fresh = PushAll(q, {8});
    q.Remove(again[1]); // its slot now holds another record
    q.Update(again[1]);
    EXPECT_EQ(q.Front(), fresh[0]);
    EXPECT_EQ(fresh[0]->id, 1);
}

} // namespace
