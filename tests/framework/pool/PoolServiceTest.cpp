/*
 * Checks the typed object pools, where PoolService finds a pool through the handler registered for
 * a type. Ownership moves with unique_ptr: Fetch gives the object to the caller, Revert takes it
 * back, and closing passes the queued ones to the handler for release. The two test handlers
 * record the calls they get, so the tests can check order, arguments and which handler served a
 * pool.
 */
#include "framework/pool/PoolService.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Bolt {
    int power = 0;
    int reverts = 0;
};

// A handler that builds its bolts from a fetch argument and records what the pool tells it.
class BoltHandler final : public QV::IPoolHandler<Bolt>,
                          public QV::IPoolCreator<Bolt, int>,
                          public QV::IPoolFetchNotify<Bolt, int> {
public:
    BoltHandler(int init, int max, bool onDemand) : _init(init), _max(max), _onDemand(onDemand) {}

    std::string PoolName() const override { return "bolts"; }
    // A negative power gives a name no pool has, which lets a test provoke the failed lookup on
    // return.
    std::string PoolNameOf(const Bolt& bolt) const override { return bolt.power < 0 ? "lost" : "bolts"; }
    int DefaultInitCount() const override { return _init; }
    int DefaultMaxCount() const override { return _max; }
    bool CanCreatePoolOnDemand() const override { return _onDemand; }
    void OnRevert(Bolt& bolt) override { ++bolt.reverts; }
    // The handler becomes the owner here, so the bolt is destroyed when this returns and only its
    // power is kept.
    void OnRelease(std::unique_ptr<Bolt> bolt) override { released.push_back(bolt->power); }
    // The argument shapes new bolts only. A reused bolt keeps its old power, while OnFetch still
    // sees the new argument.
    std::unique_ptr<Bolt> Create(int power) override
    {
        auto bolt = std::make_unique<Bolt>();
        bolt->power = power;
        return bolt;
    }
    void OnFetch(Bolt&, int power) override { fetched.push_back(power); }

    std::vector<int> released;
    std::vector<int> fetched;

private:
    int _init;
    int _max;
    bool _onDemand;
};

TEST(PoolServiceTest, FetchesUpToTheMaximumAndReusesWhatComesBack)
{
    QV::PoolService service;
    auto handler = std::make_shared<BoltHandler>(0, 2, true);
    service.RegisterHandler<Bolt>(handler);
    Engine::LogCapture log;

    auto a = service.Fetch<Bolt>(5);
    auto b = service.Fetch<Bolt>(6);
    // Both allowed bolts are out, so this gives null instead of throwing, and OnFetch is not
    // called: fetched stays {5, 6}.
    auto c = service.Fetch<Bolt>(7);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->power, 5);
    EXPECT_EQ(c, nullptr) << "the maximum is out";
    EXPECT_EQ(handler->fetched, (std::vector<int>{5, 6}));
    EXPECT_TRUE(log.Contains("pool:bolts created=2 pooled=0"));

    // The address is saved before the move, which leaves a empty.
    Bolt* kept = a.get();
    service.Revert(std::move(a));
    auto again = service.Fetch<Bolt>(9);
    EXPECT_EQ(again.get(), kept) << "a returned object is handed out again, not rebuilt";
    EXPECT_EQ(again->reverts, 1);

    service.Revert(std::move(again));
    service.Revert(std::move(b));
    service.Close();
    // again is the bolt built with 5 and was not rebuilt for the argument 9. It went back before
    // b, so the release order is 5, 6.
    EXPECT_EQ(handler->released, (std::vector<int>{5, 6})) << "closing releases every queued object in order";
}

TEST(PoolServiceTest, RefusesWhatItCannotPlace)
{
    QV::PoolService service;
    EXPECT_THROW((void)service.Fetch<Bolt>(1), std::runtime_error) << "no handler";

    // A handler is present now, but it forbids making a pool on demand, so the first fetch fails
    // for a different reason than above.
    service.RegisterHandler<Bolt>(std::make_shared<BoltHandler>(0, 4, false));
    try {
        (void)service.Fetch<Bolt>(1);
        ADD_FAILURE() << "a pool that may not be made on demand is missing";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pool of fetched type is not exist");
    }
    EXPECT_THROW(service.Revert(std::unique_ptr<Bolt>()), std::invalid_argument);
    try {
        // Power -1 makes the handler answer "lost", and the message carries that name.
        service.Revert(std::make_unique<Bolt>(Bolt{-1, 0}));
        ADD_FAILURE() << "no pool for that name";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't find the pool for name:lost");
    }
}

// Tells a shared record what happened; the test holds no reference to the handler itself.
class RecordingHandler final : public QV::IPoolHandler<Bolt> {
public:
    RecordingHandler(std::string tag, std::vector<std::string>& record) : _tag(std::move(tag)), _record(record) {}

    std::string PoolName() const override { return "bolts"; }
    std::string PoolNameOf(const Bolt&) const override { return "bolts"; }
    // One bolt is built in advance, so the fetch below takes a ready one without arguments.
    int DefaultInitCount() const override { return 1; }
    int DefaultMaxCount() const override { return 2; }
    bool CanCreatePoolOnDemand() const override { return true; }
    void OnRevert(Bolt&) override { _record.push_back(_tag + " revert"); }
    void OnRelease(std::unique_ptr<Bolt>) override { _record.push_back(_tag + " release"); }

private:
    std::string _tag;
    std::vector<std::string>& _record;
};

TEST(PoolServiceTest, ASecondHandlerLeavesTheMadePoolWithItsOwn)
{
    // Declared before the service, so it outlives the handlers that hold a reference to it.
    std::vector<std::string> record;
    QV::PoolService service;
    service.RegisterHandler<Bolt>(std::make_shared<RecordingHandler>("first", record));
    auto bolt = service.Fetch<Bolt>();
    ASSERT_TRUE(bolt);

    // The service held the only reference to the first handler.
    service.RegisterHandler<Bolt>(std::make_shared<RecordingHandler>("second", record));
    service.Revert(std::move(bolt));
    auto again = service.Fetch<Bolt>();
    EXPECT_TRUE(again) << "the pool made with the first handler still serves the type";
    service.Revert(std::move(again));
    service.Close();
    // The same bolt is returned twice and released once, all through the first handler. The pool
    // therefore shares ownership of its handler; otherwise the second registration would have
    // destroyed it.
    EXPECT_EQ(record, (std::vector<std::string>{"first revert", "first revert", "first release"}));

    EXPECT_THROW(service.RegisterHandler<Bolt>(nullptr), std::invalid_argument);
}

struct Plain {
    QV_TYPE_NAME("Test.Plain")
    int value = 3;
};

TEST(PoolServiceTest, GeneralHandlerNamesItsPoolAfterTheTypeAndPrefills)
{
    // Two objects are prefilled and the maximum is 3, so a and b come from the queue, c is built
    // on fetch, and d is null.
    auto handler = std::make_shared<QV::GeneralPoolHandler<Plain>>(2, 3);
    EXPECT_EQ(handler->PoolName(), "Test.Plain");
    QV::Pool<Plain> pool(handler, handler->DefaultInitCount(), handler->DefaultMaxCount());
    EXPECT_EQ(pool.createdCount(), 2);
    EXPECT_EQ(pool.pooledCount(), 2);
    auto a = pool.Fetch();
    auto b = pool.Fetch();
    auto c = pool.Fetch();
    auto d = pool.Fetch();
    EXPECT_TRUE(a && b && c);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(c->value, 3);
    EXPECT_THROW(pool.Revert(nullptr), std::invalid_argument);
}

} // namespace
