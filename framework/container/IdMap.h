#pragma once
// A map from engine instance ids to values, kept in one sorted array: lookups by binary search,
// inserts and removals that reuse the array's storage, so a warm pool allocates nothing, and
// iteration in id order (creation order for scene objects).
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Utility {

template <class V, class Alloc = std::allocator<std::pair<int, V>>>
class IdMap {
public:
    using Entry = std::pair<int, V>;
    using List = std::vector<Entry, Alloc>;

    V* Find(int id)
    {
        const auto it = LowerBound(id);
        return (it != _entries.end() && it->first == id) ? &it->second : nullptr;
    }
    const V* Find(int id) const
    {
        const auto it = std::lower_bound(
            _entries.begin(), _entries.end(), id, [](const Entry& e, int key) { return e.first < key; });
        return (it != _entries.end() && it->first == id) ? &it->second : nullptr;
    }
    bool Contains(int id) const { return Find(id) != nullptr; }

    // False when the id is already present; its value is then left as it was.
    bool Insert(int id, V value)
    {
        const auto it = LowerBound(id);
        if (it != _entries.end() && it->first == id) {
            return false;
        }
        _entries.insert(it, Entry{id, std::move(value)});
        return true;
    }

    bool Erase(int id)
    {
        const auto it = LowerBound(id);
        if (it == _entries.end() || it->first != id) {
            return false;
        }
        _entries.erase(it);
        return true;
    }

    // Takes the value out; false when the id is absent.
    bool Take(int id, V& out)
    {
        const auto it = LowerBound(id);
        if (it == _entries.end() || it->first != id) {
            return false;
        }
        out = std::move(it->second);
        _entries.erase(it);
        return true;
    }

    template <class Pred>
    size_t EraseIf(Pred pred)
    {
        return static_cast<size_t>(std::erase_if(_entries, [&](const Entry& e) { return pred(e.first, e.second); }));
    }

    void Clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const List& entries() const { return _entries; }

private:
    typename List::iterator LowerBound(int id)
    {
        return std::lower_bound(
            _entries.begin(), _entries.end(), id, [](const Entry& e, int key) { return e.first < key; });
    }

    List _entries;
};

} // namespace Utility
