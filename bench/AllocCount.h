#pragma once
// Counts the program's heap allocations, so a benchmark can report them per iteration. Included by
// one source file per program: it replaces the global allocation functions.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace BenchAlloc {
inline std::atomic<size_t> allocations{0};

inline void ReportAllocations(benchmark::State& state, size_t before)
{
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
} // namespace BenchAlloc

[[gnu::noinline]] void* operator new(std::size_t size)
{
    BenchAlloc::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
