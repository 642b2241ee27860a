#pragma once
// Keeps the shot records: a warm battle takes and returns them without touching the heap. Records
// never go back to the heap, so a holder outliving the battle scene still finds its record.
#include "hero/bullet/BulletExtraInfo.h"

#include <cstddef>

class BulletExtraInfoPool {
public:
    // A record with every field at its initial value, held by the returned pointer.
    static BulletExtraInfo::Ptr Get();

    // Records made so far, and those free for the next shot.
    static size_t CreatedCount();
    static size_t FreeCount();

private:
    friend class BulletExtraInfo::Ptr;
    static void _release(BulletExtraInfo* info);
};
