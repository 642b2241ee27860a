#pragma once
// The components one phase of the frame calls, in creation order. The frame loop keeps it up to
// date as components are enabled, disabled, started and destroyed, so a phase visits only what
// it must.
//
// Changes while a walk runs:
// - a component removed before its turn is not called;
// - a component added is called in the same walk when it comes after the one being called
//   (creation order), and waits for the next walk otherwise;
// - added entries are merged into the list when the outermost walk ends.
#include "engine/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class DispatchList {
public:
    void Add(Component* component, uint64_t order);
    void Remove(Component* component, uint64_t order);
    void Clear();
    // Live entries.
    size_t size() const { return _entries.size() - _holes + _added.size(); }

    template <class F>
    void ForEach(F&& f);

private:
    struct Entry {
        uint64_t order;
        Component* component; // null once removed; the entry keeps its place until compacted
    };
    // The next component after `last` in creation order, from the list or the entries added
    // during the walk; `index` moves along the list.
    Component* Next(size_t& index, uint64_t& last);
    void EndWalk();
    void Compact();

    static constexpr size_t kAhead = 3;

    // What a call reads first of a component's object and transform.
    static void PrefetchPlacement(const Component* c)
    {
        if (const GameObject* object = c->gameObject()) {
            object->Prefetch();
        }
        if (const Transform* transform = c->transform()) {
            transform->Prefetch();
        }
    }

    std::vector<Entry> _entries; // by creation order
    std::vector<Entry> _added;   // added while walking, by creation order
    size_t _holes = 0;
    int _walking = 0;
};

template <class F>
void DispatchList::ForEach(F&& f)
{
    ++_walking;
    struct End {
        DispatchList& list;
        ~End() { list.EndWalk(); }
    } end{*this};
    size_t index = 0;
    uint64_t last = 0;
    for (;;) {
        Component* c = nullptr;
        if (_added.empty()) {
            // Nothing added during this walk: the next live entry of the list, without a call.
            while (index < _entries.size() && _entries[index].component == nullptr) {
                ++index;
            }
            if (index == _entries.size()) {
                break;
            }
            last = _entries[index].order;
            c = _entries[index++].component;
            // The components are spread over the heap: ask for one a few turns ahead, so its
            // line arrives while the ones before it run (a removed entry's null is harmless).
            if (index + kAhead < _entries.size()) {
                __builtin_prefetch(_entries[index + kAhead].component);
            }
            // And the next one's object and transform, which most calls read; its own line was
            // asked for turns ago.
            if (index < _entries.size()) {
                if (const Component* next = _entries[index].component) {
                    PrefetchPlacement(next);
                }
            }
        } else if ((c = Next(index, last)) == nullptr) {
            break;
        }
        f(c);
    }
}

} // namespace Engine
