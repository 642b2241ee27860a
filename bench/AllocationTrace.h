#pragma once
// With QV_ALLOC_TRACE set, records the call stack of every allocation counted while tracing is
// on, and prints at the end the stacks that allocate in the most frames, as object file and
// offset per call (for addr2line -C -f -e FILE OFFSET). Include after AllocationCount.h, in one
// source file.
#include "AllocationCount.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace BenchTrace {

constexpr int kDepth = 24;
constexpr size_t kStacks = 200000;
struct Stack {
    void* frames[kDepth];
    int depth;
    long frame;
};
inline Stack g_stacks[kStacks];
inline size_t g_count = 0;
inline bool g_on = false;
inline bool g_inside = false;
// The frame being traced, set by the benchmark: stacks are ranked by the frames they allocate in.
inline long g_frame = 0;

inline void Record()
{
    if (!g_on || g_inside || g_count >= kStacks) {
        return;
    }
    g_inside = true;
    g_stacks[g_count].depth = backtrace(g_stacks[g_count].frames, kDepth);
    g_stacks[g_count].frame = g_frame;
    ++g_count;
    g_inside = false;
}

// True when tracing was asked for; installs the recorder.
inline bool Install()
{
    if (std::getenv("QV_ALLOC_TRACE") == nullptr) {
        return false;
    }
    void* warm[2];
    backtrace(warm, 2); // loads the unwinder before any traced allocation
    BenchAlloc::onAllocation = &Record;
    return true;
}

inline void Print(size_t top)
{
    BenchAlloc::onAllocation = nullptr;
    // Per stack: allocations and the frames they fall in.
    std::map<std::vector<void*>, std::pair<size_t, std::vector<long>>> counts;
    for (size_t i = 0; i < g_count; ++i) {
        // Frames 0 and 1 are the recorder and operator new; the caller of new is kept.
        const Stack& s = g_stacks[i];
        std::vector<void*> key(s.frames + std::min(s.depth, 2), s.frames + s.depth);
        auto& entry = counts[key];
        ++entry.first;
        if (entry.second.empty() || entry.second.back() != s.frame) {
            entry.second.push_back(s.frame);
        }
    }
    std::vector<std::pair<size_t, const std::vector<void*>*>> order;
    std::map<const std::vector<void*>*, size_t> allocations;
    for (const auto& [stack, entry] : counts) {
        order.emplace_back(entry.second.size(), &stack);
        allocations[&stack] = entry.first;
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::fprintf(stderr, "%zu traced allocations, %zu stacks\n", g_count, order.size());
    for (size_t i = 0; i < order.size() && i < top; ++i) {
        std::fprintf(stderr, "== %zu frames, %zu allocations\n", order[i].first, allocations[order[i].second]);
        for (void* frame : *order[i].second) {
            Dl_info info{};
            if (dladdr(frame, &info) != 0 && info.dli_fname != nullptr) {
                std::fprintf(stderr, "  %s 0x%zx\n", info.dli_fname,
                    static_cast<size_t>(static_cast<char*>(frame) - static_cast<char*>(info.dli_fbase)) - 1);
            }
        }
    }
}

} // namespace BenchTrace
