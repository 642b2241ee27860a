#include "engine/DispatchList.h"

#include <algorithm>

namespace Engine {

namespace {
template <class V>
auto Find(V& entries, uint64_t order)
{
    return std::lower_bound(
        entries.begin(), entries.end(), order, [](const auto& e, uint64_t o) { return e.order < o; });
}

// Room before one more entry: a working size at the first growth, then double, so that lists
// filled as a battle's objects are made do not reach each small new high in a frame of their own.
template <class V>
void RoomForOne(V& entries, size_t more = 1)
{
    if (entries.size() + more > entries.capacity()) {
        entries.reserve(std::max<size_t>(64, 2 * (entries.size() + more)));
    }
}
} // namespace

void DispatchList::Add(Component* component, uint64_t order)
{
    if (_walking > 0) {
        RoomForOne(_added);
        _added.insert(Find(_added, order), Entry{order, component});
        return;
    }
    const auto it = Find(_entries, order);
    if (it != _entries.end() && it->order == order) {
        // Its own hole, left by an earlier removal.
        it->component = component;
        --_holes;
        return;
    }
    // Taking room moves the list: insert by position.
    const auto at = it - _entries.begin();
    RoomForOne(_entries);
    _entries.insert(_entries.begin() + at, Entry{order, component});
}

void DispatchList::Remove(Component* component, uint64_t order)
{
    if (const auto it = Find(_added, order); it != _added.end() && it->order == order) {
        _added.erase(it);
        return;
    }
    const auto it = Find(_entries, order);
    if (it == _entries.end() || it->order != order || it->component != component) {
        return;
    }
    it->component = nullptr;
    ++_holes;
    if (_walking == 0 && _holes * 4 > _entries.size()) {
        Compact();
    }
}

void DispatchList::Clear()
{
    _entries.clear();
    _added.clear();
    _holes = 0;
}

Component* DispatchList::Next(size_t& index, uint64_t& last)
{
    while (index < _entries.size() && _entries[index].component == nullptr) {
        ++index;
    }
    const Entry* fromList = index < _entries.size() ? &_entries[index] : nullptr;
    const auto added = std::upper_bound(
        _added.begin(), _added.end(), last, [](uint64_t o, const Entry& e) { return o < e.order; });
    const Entry* fromAdded = added != _added.end() ? &*added : nullptr;
    if (fromAdded != nullptr && (fromList == nullptr || fromAdded->order < fromList->order)) {
        last = fromAdded->order;
        return fromAdded->component;
    }
    if (fromList == nullptr) {
        return nullptr;
    }
    ++index;
    last = fromList->order;
    return fromList->component;
}

void DispatchList::EndWalk()
{
    if (--_walking > 0) {
        return;
    }
    if (_added.empty()) {
        if (_holes * 4 > _entries.size()) {
            Compact();
        }
        return;
    }
    Compact();
    // Merge from the back, in place: no buffer beyond the list's own capacity.
    size_t i = _entries.size();
    size_t j = _added.size();
    RoomForOne(_entries, j);
    _entries.resize(i + j);
    size_t out = _entries.size();
    while (j > 0) {
        if (i > 0 && _entries[i - 1].order > _added[j - 1].order) {
            _entries[--out] = _entries[--i];
        } else {
            _entries[--out] = _added[--j];
        }
    }
    _added.clear();
}

void DispatchList::Compact()
{
    if (_holes == 0) {
        return;
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.component == nullptr; }),
        _entries.end());
    _holes = 0;
}

} // namespace Engine
