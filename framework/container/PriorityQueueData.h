#pragma once
// Base of every heap item: the item's own 1-based position in its heap, so that removing or
// re-timing it needs no search.

namespace Utility {

class PriorityQueueData {
public:
    virtual ~PriorityQueueData() = default;

    // 0 when never queued or taken out by Remove.
    int id = 0;
};

} // namespace Utility
