#pragma once
// A widget event: the calls bound in templates (a target object or component, a method name and
// an optional int argument) and the handlers added in code. Calls bound in data run first, in
// their order, then the handlers. Template JSON:
//   "onClick": [ { "target": { "ref": "..", "component": "Game.ShopView" }, "method": "DoBuy", "arg": 3 } ]
// A target that is an object gets the call on every component with that method.
#include "engine/Resources.h"
#include "engine/Event.h"
#include "engine/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct PersistentCall {
    Ref<Object> target;
    std::string method;
    std::optional<int> arg;
    QV_JSON(PersistentCall, target, method, arg)
};

class PersistentEvent {
public:
    using Id = Event<>::Id;

    Id AddListener(std::function<void()> handler) { return _handlers.Add(std::move(handler)); }
    void RemoveListener(Id id) { _handlers.Remove(id); }
    // Removes the handlers added in code; the calls bound in data stay.
    void RemoveAllListeners() { _handlers.Clear(); }
    size_t handlerCount() const { return _handlers.Count(); }

    std::vector<PersistentCall>& calls() { return _calls; }
    const std::vector<PersistentCall>& calls() const { return _calls; }
    void AddCall(Object* target, std::string method, std::optional<int> arg = std::nullopt);

    // `owner` names the widget in warnings about calls that reach nothing.
    void Invoke(const std::string& owner);

private:
    std::vector<PersistentCall> _calls;
    Event<> _handlers;
};

template <class J>
void to_json(J& j, const PersistentEvent& e)
{
    j = e.calls();
}

template <class J>
void from_json(const J& j, PersistentEvent& e)
{
    if (j.is_array()) {
        e.calls() = j.template get<std::vector<PersistentCall>>();
    }
}

} // namespace Engine
