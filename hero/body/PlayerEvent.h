#pragma once
// A hero's own event bus: the squad MP forcing an MP attack, the hero's pets told of attacks and
// of the hero's death.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

#include <map>

namespace Game {

class PlayerEvent {
    QV_TYPE_NAME("Game.PlayerEvent")

public:
    enum class EventType : int { EvtTp_None = 0, EvtTp_PetAttack = 1, EvtTp_PetDead = 2, EvtTp_ForceMpUse = 3 };
    using Listener = Engine::Event<Engine::Object*>;

    Listener::Id AddListener(EventType type, Listener::Handler callback);
    // The type stays known, possibly with nothing.
    void RemoveListener(EventType type, Listener::Id id);
    void InvokeEvent(EventType type, Engine::Object* param);
    size_t ListenerCount(EventType type) const;

private:
    std::map<EventType, Listener> _eventListenerMap;
};

} // namespace Game
