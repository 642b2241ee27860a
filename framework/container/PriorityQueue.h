#pragma once
// Binary min-heap of shared records that carry their own positions. The array starts at 16
// slots and doubles when full; it never shrinks, so a warm queue allocates nothing to schedule.
// Ties never move past each other: equal items run in the order the sifts leave them.
// The order comes from T::Compare (true when the first item must come before the second),
// called directly so that a sift costs a few compares and swaps and nothing else.
#include "framework/container/PriorityQueueData.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Utility {

template <class T>
struct CompareByItem {
    bool operator()(const T& a, const T& b) const { return T::Compare(a, b); }
};

template <class T, class Less = CompareByItem<T>>
class PriorityQueue {
    static_assert(std::is_base_of_v<PriorityQueueData, T>, "heap items derive from PriorityQueueData");

public:
    using Item = std::shared_ptr<T>;

    static constexpr int kInitialLength = 16;

    PriorityQueue()
        : _dataArray(kInitialLength)
    {
    }

    void Push(const Item& info)
    {
        if (_dataAmount == static_cast<int>(_dataArray.size())) {
            _dataArray.resize(_dataArray.size() * 2);
        }
        ++_dataAmount;
        _dataArray[_dataAmount - 1] = info;
        info->id = _dataAmount;
        ShiftUp(_dataAmount);
    }

    // Restores the order after the item's key changed; ignores an item not queued here.
    void Update(const T* info)
    {
        if (IsQueuedHere(info)) {
            ShiftChange(info->id);
        }
    }
    void Update(const Item& info) { Update(info.get()); }

    void Remove(T* info)
    {
        if (!IsQueuedHere(info)) {
            return;
        }
        const int pos = info->id;
        if (pos != _dataAmount) {
            Swap(pos, _dataAmount);
        }
        Release(_dataArray[_dataAmount - 1]);
        --_dataAmount;
        if (pos <= _dataAmount) {
            ShiftChange(pos);
        }
        info->id = 0;
    }
    void Remove(const Item& info) { Remove(info.get()); }

    // The earliest item, or null when empty.
    Item Front() const { return _dataAmount > 0 ? _dataArray[0] : Item(); }
    // The same without touching the reference count.
    T* FrontItem() const { return _dataAmount > 0 ? _dataArray[0].get() : nullptr; }

    void PopFront()
    {
        if (_dataAmount > 0) {
            Remove(FrontItem());
        }
    }

    // The records keep their ids; Update and Remove ignore them since their slots are empty.
    void ClearAll()
    {
        for (auto& slot : _dataArray) {
            Release(slot);
        }
        _dataAmount = 0;
    }

    // Keeps one queued item alive while its callback runs, without a reference-count copy: when
    // the callback removes the item or clears the queue, the queue's own reference moves into the
    // pin and goes when the pin does. Pins nest (a callback may drain the queue again).
    class Pin {
    public:
        Pin(PriorityQueue& queue, const T* item)
            : _queue(queue)
            , _item(item)
            , _outer(queue._pins)
        {
            queue._pins = this;
        }
        ~Pin() { _queue._pins = _outer; }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        friend class PriorityQueue;
        PriorityQueue& _queue;
        const T* _item;
        Pin* _outer;
        Item _held;
    };

    // The heap array itself, empty slots included.
    const std::vector<Item>& GetDataArray() const { return _dataArray; }
    int dataAmount() const { return _dataAmount; }

    // Heap routines on 1-based positions; each reports whether anything moved.
    void Swap(int a, int b)
    {
        std::swap(_dataArray[a - 1], _dataArray[b - 1]);
        _dataArray[a - 1]->id = a;
        _dataArray[b - 1]->id = b;
    }

    bool ShiftUp(int pos)
    {
        bool moved = false;
        while (pos > 1) {
            const int parent = pos / 2;
            if (!Before(pos, parent)) {
                break;
            }
            Swap(pos, parent);
            pos = parent;
            moved = true;
        }
        return moved;
    }

    bool ShiftDown(int pos)
    {
        bool moved = false;
        while (pos * 2 <= _dataAmount) {
            const int left = pos * 2;
            int taken = Before(left, pos) ? left : pos;
            if (left + 1 <= _dataAmount && Before(left + 1, taken)) {
                taken = left + 1;
            }
            if (taken == pos) {
                break;
            }
            Swap(pos, taken);
            pos = taken;
            moved = true;
        }
        return moved;
    }

    // Up, and down when it did not move up.
    bool ShiftChange(int pos) { return ShiftUp(pos) || ShiftDown(pos); }

private:
    bool Before(int a, int b) const { return Less{}(*_dataArray[a - 1], *_dataArray[b - 1]); }

    bool IsQueuedHere(const T* info) const
    {
        return info != nullptr && info->id >= 1 && info->id <= static_cast<int>(_dataArray.size()) &&
            _dataArray[info->id - 1].get() == info;
    }

    void Release(Item& slot)
    {
        for (Pin* pin = _pins; pin != nullptr && slot != nullptr; pin = pin->_outer) {
            if (slot.get() == pin->_item) {
                pin->_held = std::move(slot);
            }
        }
        slot.reset();
    }

    std::vector<Item> _dataArray;
    int _dataAmount = 0;
    Pin* _pins = nullptr;
};

} // namespace Utility
