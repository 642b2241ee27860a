#pragma once
// Multicast callbacks. Handlers run in subscription order; a handler may add or remove
// handlers while the event runs (removed ones are skipped, added ones wait for the next call).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Handler handler)
    {
        const Id id = _nextId++;
        if (_depth > 0 && _handlers.size() == _handlers.capacity()) {
            // Growing would move the handlers a running call is executing: the list grows into
            // copies and the old one stays alive until the outermost call ends.
            std::vector<Entry> grown;
            grown.reserve(_handlers.size() * 2 + 1);
            grown.insert(grown.end(), _handlers.begin(), _handlers.end());
            _handlers.swap(grown);
            _retired.push_back(std::move(grown));
        }
        _handlers.push_back({id, std::move(handler)});
        return id;
    }

    void Remove(Id id)
    {
        for (auto& entry : _handlers) {
            if (entry.id == id) {
                entry.id = 0;
                _dirty = true;
            }
        }
        if (_depth == 0) {
            Compact();
        }
    }

    void Clear()
    {
        for (auto& entry : _handlers) {
            entry.id = 0;
        }
        _dirty = true;
        if (_depth == 0) {
            Compact();
        }
    }

    bool HasSubscribers() const
    {
        return std::any_of(_handlers.begin(), _handlers.end(), [](const Entry& e) { return e.id != 0; });
    }

    size_t Count() const
    {
        return static_cast<size_t>(
            std::count_if(_handlers.begin(), _handlers.end(), [](const Entry& e) { return e.id != 0; }));
    }

    // A handler that throws ends this call; the event stays usable.
    void Invoke(Args... args)
    {
        InvokeEach([](const auto& call) { call(); }, args...);
    }

    // Each handler runs through `guard(call)`, so the caller decides what a throwing handler
    // does to the ones after it (the engine's events log it and go on).
    template <class Guard>
    void InvokeEach(const Guard& guard, Args... args)
    {
        const DepthGuard depth(*this);
        const size_t count = _handlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (_handlers[i].id == 0) {
                continue;
            }
            // No copy: while a call runs, removal only marks an entry and growth keeps the old
            // list (see Add), so the running callable stays where it is.
            const Handler& handler = _handlers[i].handler;
            guard([&] { handler(args...); });
        }
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };

    struct DepthGuard {
        explicit DepthGuard(Event& e)
            : event(e)
        {
            ++event._depth;
        }
        ~DepthGuard()
        {
            if (--event._depth == 0) {
                if (event._dirty) {
                    event.Compact();
                }
                event._retired.clear();
            }
        }
        Event& event;
    };

    void Compact()
    {
        _handlers.erase(std::remove_if(_handlers.begin(), _handlers.end(), [](const Entry& e) { return e.id == 0; }),
            _handlers.end());
        _dirty = false;
    }

    std::vector<Entry> _handlers;
    std::vector<std::vector<Entry>> _retired; // lists replaced while a call walked them
    Id _nextId = 1;
    int _depth = 0;
    bool _dirty = false;
};

} // namespace Engine
