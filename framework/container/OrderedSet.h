#pragma once
// A set of texts or numbers that enumerates them in the order they were first added.
#include <set>
#include <vector>

namespace Utility {

template <class K>
class OrderedSet {
public:
    // False when the value was already there.
    bool Add(const K& value)
    {
        if (!_index.insert(value).second) {
            return false;
        }
        _values.push_back(value);
        return true;
    }
    bool Contains(const K& value) const { return _index.count(value) != 0; }
    void Clear()
    {
        _values.clear();
        _index.clear();
    }
    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::vector<K> _values;
    std::set<K> _index;
};

} // namespace Utility
