#pragma once
// Heap allocations counted by the alloc programs' replaced operator new (tests/alloc/CountingNew.cpp,
// linked into those programs only).
#include <atomic>
#include <cstddef>

// Every thread's allocations.
extern std::atomic<std::size_t> g_allocations;
// Only those of the thread that started the program (a save writer's thread is off the frame).
extern std::atomic<std::size_t> g_mainAllocations;
