#pragma once
// Binary min-heap of shared records that carry their own positions. The array starts at 16
// slots and doubles when full; it never shrinks, so a warm queue allocates nothing to schedule.
// Ties never move past each other: equal items run in the order the sifts leave them.
#include "framework/container/PriorityQueueData.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Utility {

template <class T>
class PriorityQueue {
    static_assert(std::is_base_of_v<PriorityQueueData, T>, "heap items derive from PriorityQueueData");

public:
    using Item = std::shared_ptr<T>;
    // True when the first item must come before the second.
    using CompareFunc = std::function<bool(const T&, const T&)>;

    static constexpr int kInitialLength = 16;

    explicit PriorityQueue(CompareFunc compFunc)
        : _dataArray(kInitialLength)
        , _compareFunc(std::move(compFunc))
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
    void Update(const Item& info)
    {
        if (IsQueuedHere(info)) {
            ShiftChange(info->id);
        }
    }

    void Remove(const Item& info)
    {
        if (!IsQueuedHere(info)) {
            return;
        }
        const int pos = info->id;
        if (pos != _dataAmount) {
            Swap(pos, _dataAmount);
        }
        _dataArray[_dataAmount - 1].reset();
        --_dataAmount;
        if (pos <= _dataAmount) {
            ShiftChange(pos);
        }
        info->id = 0;
    }

    // The earliest item, or null when empty.
    Item Front() const { return _dataAmount > 0 ? _dataArray[0] : Item(); }

    void PopFront()
    {
        if (_dataAmount > 0) {
            Remove(Front());
        }
    }

    // The records keep their ids; Update and Remove ignore them since their slots are empty.
    void ClearAll()
    {
        for (auto& slot : _dataArray) {
            slot.reset();
        }
        _dataAmount = 0;
    }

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
    bool Before(int a, int b) const { return _compareFunc(*_dataArray[a - 1], *_dataArray[b - 1]); }

    bool IsQueuedHere(const Item& info) const
    {
        return info != nullptr && info->id >= 1 && info->id <= static_cast<int>(_dataArray.size()) &&
            _dataArray[info->id - 1] == info;
    }

    std::vector<Item> _dataArray;
    int _dataAmount = 0;
    CompareFunc _compareFunc;
};

} // namespace Utility
