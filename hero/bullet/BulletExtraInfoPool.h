#pragma once
// Where shots take their modifier records: a warm battle takes and returns them without touching
// the heap.
#include "hero/bullet/BulletExtraInfo.h"

#include <cstddef>

class BulletExtraInfoPool {
public:
    // A record with every field at its initial value, held by the returned pointer.
    static BulletExtraInfo::Ptr Get() { return BulletExtraInfo::Ptr::Make(); }

    // Records made so far, and those free for the next shot.
    static size_t CreatedCount() { return BulletExtraInfo::Ptr::CreatedCount(); }
    static size_t FreeCount() { return BulletExtraInfo::Ptr::FreeCount(); }
};
