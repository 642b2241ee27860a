#pragma once
// Relays the named animation events of an object ("OnEvent" with a tag) to registered callbacks,
// each allowed a limited number of firings until the next reset.
#include "engine/Component.h"
#include "engine/InplaceFunction.h"

#include <map>
#include <string>

namespace Utility {

class GameCustomEvent : public Engine::Component {
    QV_COMPONENT(GameCustomEvent, Engine::Component, "Utility.GameCustomEvent")

public:
    // Kept inline: a firing copies its callback, and that copy must not reach the heap.
    using Handler = Engine::InplaceFunction<void()>;

    struct EventHandler {
        Handler handler;
        // 0 or less: every event fires.
        int eventTriggerLimit = 1;
        int eventTriggerCount = 0;
    };

    // The relay of the object, added when it has none.
    static GameCustomEvent* GetGameCustomEvent(Engine::GameObject* obj);

    // A known tag keeps its limit and count; only its callback changes.
    void RegisterEvent(const std::string& tag, Handler func);
    void SetEventTriggerLimit(const std::string& tag, int triggerLimit);
    // Called by the animator's events.
    void OnEvent(const std::string& tag);
    void ResetDuplicate();

    const EventHandler* Find(const std::string& tag) const;

private:
    std::map<std::string, EventHandler, std::less<>> _eventHandlers;
};

} // namespace Utility
