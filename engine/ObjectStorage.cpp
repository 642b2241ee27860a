#include "engine/ObjectStorage.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QV_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define QV_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define QV_POISON(p, n) ((void)(p), (void)(n))
#define QV_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Engine {

namespace {
// Sizes in steps of 16 bytes up to 4 KiB; larger objects go to the heap each time.
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 256;
constexpr std::size_t kFirstRoom = 16;

struct Storage {
    std::mutex mutex; // objects belong to the main thread, but a stray free elsewhere must not tear the lists
    std::vector<void*> kept[kClasses];
    // Blocks of each size taken from the heap and not given back to it: a kept list never holds
    // more, so one with that much room takes a destroyed object without growing.
    std::size_t made[kClasses] = {};
    std::size_t count = 0;
};
// Never destroyed: objects may be freed while statics are torn down at exit.
Storage& S()
{
    static Storage* storage = new Storage();
    return *storage;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }
} // namespace

void* ObjectStorage::Take(std::size_t size)
{
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        return ::operator new(size);
    }
    Storage& s = S();
    {
        const std::lock_guard lock(s.mutex);
        if (!s.kept[c].empty()) {
            void* memory = s.kept[c].back();
            s.kept[c].pop_back();
            --s.count;
            QV_UNPOISON(memory, c * kStep);
            return memory;
        }
        // The list makes its room here, where an object is built anyway, rather than in the
        // frame that first destroys one.
        ++s.made[c];
        if (s.kept[c].capacity() < s.made[c]) {
            s.kept[c].reserve(std::max<std::size_t>(kFirstRoom, 2 * s.made[c]));
        }
    }
    return ::operator new(c * kStep);
}

void ObjectStorage::Keep(void* memory, std::size_t size) noexcept
{
    if (memory == nullptr) {
        return;
    }
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(memory);
        return;
    }
    Storage& s = S();
    const std::lock_guard lock(s.mutex);
    try {
        s.kept[c].push_back(memory);
    } catch (...) {
        ::operator delete(memory);
        return;
    }
    ++s.count;
    QV_POISON(memory, c * kStep);
}

std::size_t ObjectStorage::KeptCount()
{
    Storage& s = S();
    const std::lock_guard lock(s.mutex);
    return s.count;
}

void ObjectStorage::Release() noexcept
{
    Storage& s = S();
    const std::lock_guard lock(s.mutex);
    for (std::size_t c = 0; c < kClasses; ++c) {
        for (void* memory : s.kept[c]) {
            QV_UNPOISON(memory, c * kStep);
            ::operator delete(memory);
        }
        s.made[c] -= s.kept[c].size();
        s.kept[c].clear();
    }
    s.count = 0;
}

} // namespace Engine
