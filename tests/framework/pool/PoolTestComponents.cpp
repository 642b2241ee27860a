/*
 * Counts heap allocations through the address sanitizer's malloc hook, which tallies only while an
 * AllocationCounter is alive. Without that sanitizer, Available() returns false and the count
 * stays zero.
 */
#include "PoolTestComponents.h"

#include <atomic>

namespace PoolTest {

QV_REGISTER_TYPE(PoolProbe)

namespace {
std::atomic<bool> counting{false};
std::atomic<size_t> allocations{0};
} // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, size_t), void (*freeHook)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, size_t)
{
    // The hook runs on whichever thread allocates, hence the atomics, and must not allocate
    // itself.
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}
void OnFree(const volatile void*) {}
// Installed once during static initialization; a result of 0 means the hooks were refused.
const bool hooked = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
} // namespace

bool AllocationCounter::Available() { return hooked; }
#else
bool AllocationCounter::Available() { return false; }
#endif

AllocationCounter::AllocationCounter()
{
    // Reset before counting starts, so earlier results do not leak in.
    allocations = 0;
    counting = true;
}

AllocationCounter::~AllocationCounter() { counting = false; }

size_t AllocationCounter::count() const { return allocations.load(); }

} // namespace PoolTest
