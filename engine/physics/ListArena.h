#pragma once
// Many short lists in one buffer: the physics world's cell lists and contact lists. A list that
// fills up moves to the buffer's free end with twice the room; when the free end runs out, the
// lists are packed into a second buffer of the same size, each keeping room for its entries.
// So room one list gives up serves another list's growth, and with the buffers planned from the
// number of colliders when they register, lists that come and go in a battle allocate nothing.
// Lists keep their entries' order through every move.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

template <class T>
class ListArena {
public:
    // A list's place in the buffer; kept by the owner, which passes every list to a packing.
    struct List {
        uint32_t begin = 0;
        uint32_t size = 0;
        uint32_t room = 0;
    };

    T* At(const List& l) { return _items.data() + l.begin; }
    const T* At(const List& l) const { return _items.data() + l.begin; }

    // Appends `value`. `eachList(f)` must call f(List&) for every list of this buffer, `l` among
    // them: it packs them when the free end runs out.
    template <class EachList>
    void Push(List& l, const T& value, EachList&& eachList)
    {
        if (l.size == l.room) {
            Grow(l, eachList);
        }
        _items[l.begin + l.size] = value;
        ++l.size;
    }

    // Takes out the entry at `at`; the last entry takes its place. An emptied list keeps its
    // room (a cell or a contact list soon fills again) until the next packing.
    void EraseAt(List& l, uint32_t at)
    {
        _items[l.begin + at] = _items[l.begin + l.size - 1];
        --l.size;
    }

    void Clear(List& l) { l.size = 0; }

    // Room for at least `items` entries in lists, with the free end a packing needs.
    void Plan(size_t items)
    {
        const size_t want = std::max<size_t>(kFirstRoom * 2, items * 2);
        if (_items.size() < want) {
            Resize(std::max(want, _items.size() * 2));
        }
    }

    size_t capacity() const { return _items.size(); }

private:
    static constexpr uint32_t kFirstRoom = 4;

    template <class EachList>
    void Grow(List& l, EachList& eachList)
    {
        uint32_t room = std::max(kFirstRoom, l.room * 2);
        // The list at the free end widens where it is.
        if (l.room != 0 && l.begin + l.room == _top && size_t{l.begin} + room <= _items.size()) {
            _top = l.begin + room;
            l.room = room;
            return;
        }
        if (size_t{_top} + room > _items.size()) {
            Pack(eachList);
            if (l.size < l.room) {
                return;
            }
            room = std::max(kFirstRoom, l.room * 2);
            // More live entries than planned: grown so that half the buffer stays free and the
            // next packing is far off.
            if (size_t{_top} + room > _items.size() / 2) {
                Resize(std::max(_items.size() * 2, (size_t{_top} + room) * 2));
            }
        }
        std::copy_n(_items.data() + l.begin, l.size, _items.data() + _top);
        l.begin = _top;
        l.room = room;
        _top += room;
    }

    template <class EachList>
    void Pack(EachList& eachList)
    {
        uint32_t top = 0;
        eachList([&](List& l) {
            if (l.size == 0) {
                l = List{};
                return;
            }
            const uint32_t room = std::max(kFirstRoom, std::bit_ceil(l.size));
            std::copy_n(_items.data() + l.begin, l.size, _spare.data() + top);
            l.begin = top;
            l.room = room;
            top += room;
        });
        _items.swap(_spare);
        _top = top;
    }

    void Resize(size_t n)
    {
        _items.resize(n);
        _spare.resize(n);
    }

    std::vector<T> _items;
    std::vector<T> _spare; // a packing's target
    uint32_t _top = 0; // the free end
};

} // namespace Engine
