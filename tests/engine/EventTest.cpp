// Handlers that change the event they are called from: the running one keeps its state, the
// order and the skip rules hold.
#include "engine/Event.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Engine::Event;
using ::testing::ElementsAre;

namespace {

// The running handlers below capture only references, so std::function keeps them inside its
// own storage, in the event's list: a list that moved or compacted under a running handler
// leaves it reading freed memory after the change (the sanitizer build reports it).

TEST(EventTest, HandlersAddedDuringACallWaitAndTheRunningOneKeepsItsState)
{
    Event<int> event;
    std::vector<std::string> seen;
    event.Add([&](int round) {
        if (round == 0) {
            // Enough to grow the list several times while this handler runs.
            for (int i = 0; i < 20; ++i) {
                event.Add([&, i](int r) { seen.push_back("added " + std::to_string(i) + "/" + std::to_string(r)); });
            }
        }
        seen.push_back("first/" + std::to_string(round));
    });
    event.Add([&](int round) { seen.push_back("second/" + std::to_string(round)); });

    event.Invoke(0);
    EXPECT_THAT(seen, ElementsAre("first/0", "second/0"));
    seen.clear();
    event.Invoke(1);
    ASSERT_EQ(seen.size(), 22u);
    EXPECT_EQ(seen[0], "first/1");
    EXPECT_EQ(seen[1], "second/1");
    EXPECT_EQ(seen[2], "added 0/1");
    EXPECT_EQ(seen[21], "added 19/1");
    EXPECT_EQ(event.Count(), 22u);
}

TEST(EventTest, RemovalDuringACallSkipsLaterHandlersAndSparesTheRunningOne)
{
    Event<> event;
    std::vector<std::string> seen;
    Event<>::Id self = 0;
    Event<>::Id later = 0;
    self = event.Add([&] {
        event.Remove(self);
        event.Remove(later);
        seen.push_back("self"); // reads its captures after its own removal
    });
    later = event.Add([&] { seen.push_back("later"); });
    event.Add([&] { seen.push_back("kept"); });

    event.Invoke();
    EXPECT_THAT(seen, ElementsAre("self", "kept"));
    seen.clear();
    event.Invoke();
    EXPECT_THAT(seen, ElementsAre("kept"));
    EXPECT_EQ(event.Count(), 1u);

    // Clearing from inside a call: the rest of this call is skipped, the event stays usable.
    event.Add([&] {
        event.Clear();
        seen.push_back("clear");
    });
    event.Add([&] { seen.push_back("never"); });
    seen.clear();
    event.Invoke();
    EXPECT_THAT(seen, ElementsAre("kept", "clear"));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, ANestedCallSeesHandlersTheOuterCallAdded)
{
    Event<int> event;
    std::vector<std::string> seen;
    event.Add([&](int depth) {
        if (depth == 0) {
            for (int i = 0; i < 8; ++i) {
                event.Add([&, i](int d) { seen.push_back("new " + std::to_string(i) + "@" + std::to_string(d)); });
            }
            event.Invoke(1);
        }
        seen.push_back("outer@" + std::to_string(depth));
    });

    event.Invoke(0);
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen[0], "outer@1");
    EXPECT_EQ(seen[1], "new 0@1");
    EXPECT_EQ(seen[8], "new 7@1");
    EXPECT_EQ(seen[9], "outer@0"); // the outer call does not reach the handlers it added
}

} // namespace
