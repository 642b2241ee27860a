// The alloc programs' operator new: counts, then takes the memory from malloc.
#include "alloc/CountingNew.h"

#include <pthread.h>

#include <cstdlib>
#include <new>

std::atomic<std::size_t> g_allocations{0};
std::atomic<std::size_t> g_mainAllocations{0};

namespace {
const pthread_t g_mainThread = pthread_self();
} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (pthread_equal(pthread_self(), g_mainThread) != 0) {
        g_mainAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The library's no-throw forms (a stable sort's buffer) count too, and free as the others do.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
