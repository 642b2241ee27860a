/*
 * Drives a service that queues changed objects by type and hands them to listeners on the next
 * update, then a single binder on its own. Listeners only append or count, so the tests can read
 * off how often and in what order data arrived.
 */
#include "framework/core/DataBindService.h"

#include <gtest/gtest.h>

namespace {

using QV::Data::Binder::DataBindService;

struct Score {
    int value = 0;
};
struct Other {};

TEST(DataBindServiceTest, QueuedDataArrivesOnceAtTheNextUpdate)
{
    DataBindService service;
    std::vector<int> seen;
    const auto id = service.AddListener<Score>([&](const std::shared_ptr<Score>& s) { seen.push_back(s->value); });
    auto a = std::make_shared<Score>(Score{1});
    auto b = std::make_shared<Score>(Score{2});
    service.DataChange(a);
    service.DataChange(b);
    service.DataChange(a); // the same object twice is delivered once
    service.DataChange(std::make_shared<Other>()); // no binder for this type: nothing happens
    EXPECT_TRUE(seen.empty());
    service.Update();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    service.Update();
    EXPECT_EQ(seen.size(), 2u);

    // This path skips the queue: the third entry is there without an Update in between.
    service.DataChangeImmediately(b);
    EXPECT_EQ(seen.size(), 3u);

    // A binder goes with its last listener.
    service.RemoveListener<Score>(id);
    EXPECT_EQ(service.GetBinder<Score>(), nullptr);
    service.DataChange(a);
    service.Update();
    EXPECT_EQ(seen.size(), 3u);
}

TEST(DataBindServiceTest, ABinderIgnoresDataOfAnotherType)
{
    QV::Data::Binder::DataBinder<Score> binder;
    int calls = 0;
    binder.DataChangeHandler().Add([&](const std::shared_ptr<Score>&) { ++calls; });
    // Neither std::any holds a shared_ptr to Score, so InvokePooled finds nothing it may deliver
    // and calls stays 0.
    binder.DataChange(std::any(std::make_shared<Other>()));
    binder.DataChange(std::any(42));
    binder.InvokePooled();
    EXPECT_EQ(calls, 0);
    binder.Clear();
    EXPECT_EQ(binder.GetListenerCount(), 0u);
}

} // namespace
