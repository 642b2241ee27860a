#pragma once
// A standard allocator over the engine's kept storage: the nodes, lists and shared blocks of
// things made and dropped all through a battle (buffs, timers, their maps) take the memory of
// those dropped before instead of the heap, so once a battle is warm they allocate nothing.
// Main-thread use is the point; the storage is locked, so a stray free elsewhere is safe.
#include "engine/ObjectStorage.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace Engine {

template <class T>
class KeptAllocator {
public:
    using value_type = T;
    // Kept blocks are the heap's own, aligned for every fundamental type.
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned types need the heap");

    KeptAllocator() noexcept = default;
    template <class U>
    KeptAllocator(const KeptAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(ObjectStorage::Take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { ObjectStorage::Keep(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const KeptAllocator<U>&) const noexcept
    {
        return true;
    }
};

// A shared object whose block (object and count together) comes from the kept storage.
template <class T, class... Args>
std::shared_ptr<T> MakeKept(Args&&... args)
{
    return std::allocate_shared<T>(KeptAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace Engine
