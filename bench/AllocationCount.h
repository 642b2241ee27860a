#pragma once
// Counts the program's heap allocations, so a benchmark can show that a warm path makes none.
// Include it in exactly one source file of a benchmark program: it replaces operator new.
// Only the main thread's allocations count: the save writer's thread allocates off the frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <pthread.h>

namespace BenchAlloc {
inline std::atomic<size_t> allocations{0};
// The thread that initialised the program; zero (no thread) until then.
inline const pthread_t mainThread = pthread_self();
// Called on the main thread at each counted allocation when set (a benchmark that traces them).
inline void (*onAllocation)() = nullptr;

inline size_t Count() { return allocations.load(std::memory_order_relaxed); }

// The allocations since `before`, per iteration, as the counter "allocs/iter".
inline void Report(benchmark::State& state, size_t before)
{
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(Count() - before), benchmark::Counter::kAvgIterations);
}
} // namespace BenchAlloc

void* operator new(std::size_t size)
{
    if (pthread_equal(pthread_self(), BenchAlloc::mainThread) != 0) {
        BenchAlloc::allocations.fetch_add(1, std::memory_order_relaxed);
        if (BenchAlloc::onAllocation != nullptr) {
            BenchAlloc::onAllocation();
        }
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the matching release; the
// compiler cannot see that pairing once both are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
