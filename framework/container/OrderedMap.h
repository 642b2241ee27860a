#pragma once
// A map that enumerates its entries in the order their keys were first stored, as the saved run
// records list them. Overwriting a key keeps its place; erasing closes the gap.
#include <map>
#include <utility>
#include <vector>

namespace Utility {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    // Adds the key at the end, or overwrites its value in place.
    void Set(const K& key, V value)
    {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }

    V* Find(const K& key)
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* Find(const K& key) const
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    bool Contains(const K& key) const { return _index.count(key) != 0; }

    bool Erase(const K& key)
    {
        const auto it = _index.find(key);
        if (it == _index.end()) {
            return false;
        }
        const size_t at = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : _index) {
            if (i > at) {
                --i;
            }
        }
        return true;
    }

    void Clear()
    {
        _entries.clear();
        _index.clear();
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::map<K, size_t> _index;
};

} // namespace Utility
