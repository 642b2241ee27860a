#pragma once
// Items due at logic times, handed to one handler from a single timer that stays queued while
// there is nothing to do: once its list has grown to the busiest moment seen, scheduling more
// allocates nothing (a timer record and a callback per item would, every time).
// Items of equal times run in the order they were added.
#include "framework/timer/TimerBase.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Utility {

template <class T>
class LogicDueQueue {
public:
    // The handler should capture little (a pointer), so that it is stored without allocating.
    explicit LogicDueQueue(std::function<void(T&)> handler, std::size_t reserve = 8)
        : _handler(std::move(handler))
    {
        _items.reserve(reserve);
    }
    LogicDueQueue(const LogicDueQueue&) = delete;
    LogicDueQueue& operator=(const LogicDueQueue&) = delete;
    // The timer may outlive the queue (its owner forgot Clear): it then ends at its next call.
    ~LogicDueQueue()
    {
        if (_timer != nullptr) {
            _timer->callBack = nullptr;
        }
    }

    void Add(TimerBase& timerBase, int dueTime, T item)
    {
        const auto at = std::upper_bound(_items.begin(), _items.end(), dueTime,
            [](int due, const Entry& e) { return due < e.due; });
        _items.insert(at, Entry{dueTime, std::move(item)});
        // First use, or the timer went with a scene unload or a clear (the heap no longer holds it).
        if (_timer == nullptr || (!_running && (_timer->id <= 0 || _timer.use_count() == 1))) {
            _timer = timerBase.AddConstTimer(dueTime, kParked, [this](int t) { return _onTimer(t); }, true);
        } else if (!_running && dueTime < _timer->callTime) {
            _timer->callTime = dueTime;
            timerBase.ChangeTimer(_timer);
        }
    }

    // Drops every pending item and the timer.
    void Clear(TimerBase& timerBase)
    {
        if (_timer != nullptr) {
            timerBase.RemoveTimer(_timer);
            _timer = nullptr;
        }
        _items.clear();
    }

    std::size_t size() const { return _items.size(); }

private:
    // Far enough that an idle timer never comes due in a battle.
    static constexpr int kParked = 1 << 30;

    struct Entry {
        int due;
        T item;
    };

    bool _onTimer(int time)
    {
        _running = true;
        while (!_items.empty() && _items.front().due <= time) {
            Entry e = std::move(_items.front());
            _items.erase(_items.begin());
            _handler(e.item);
        }
        _running = false;
        if (_timer == nullptr) {
            return false; // cleared by a handler
        }
        const int next = _items.empty() ? kParked : std::max(1, _items.front().due - time);
        const int room = INT_MAX - time;
        if (room <= 0) {
            _timer = nullptr;
            return false;
        }
        _timer->constInterval = std::min(next, room);
        return true;
    }

    std::function<void(T&)> _handler;
    std::vector<Entry> _items;
    TimerBase::TimerInfoPtr _timer;
    bool _running = false;
};

} // namespace Utility
