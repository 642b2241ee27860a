#pragma once
// Containers and owned objects on the kept storage, for what is made and dropped all through a
// battle (a unit's buffs and their cells, a scene's registries): their nodes and blocks reuse
// those of the ones dropped before, so a warm battle makes them without the heap.
#include "engine/KeptAllocator.h"
#include "engine/ObjectStorage.h"

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Engine {

template <class K, class V, class Less = std::less<K>>
using KeptMap = std::map<K, V, Less, KeptAllocator<std::pair<const K, V>>>;

template <class K, class Less = std::less<K>>
using KeptSet = std::set<K, Less, KeptAllocator<K>>;

template <class T>
using KeptVector = std::vector<T, KeptAllocator<T>>;

// A base that puts a class made with new (a unique_ptr's object) on the kept storage. Derived
// classes inherit it; with a virtual destructor the block goes back under the size it was taken.
class KeptNew {
public:
    static void* operator new(std::size_t size) { return ObjectStorage::Take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { ObjectStorage::Keep(memory, size); }

protected:
    KeptNew() = default;
    ~KeptNew() = default;
};

} // namespace Engine
