/*
 * Keeps a separate listener list for each event type, so an id returned by AddListener is valid
 * only together with the type it was added under.
 */
#include "hero/body/PlayerEvent.h"

namespace Game {

PlayerEvent::Listener::Id PlayerEvent::AddListener(EventType type, Listener::Handler callback)
{
    return _eventListenerMap[type].Add(std::move(callback));
}

void PlayerEvent::RemoveListener(EventType type, Listener::Id id) { _eventListenerMap[type].Remove(id); }

void PlayerEvent::InvokeEvent(EventType type, Engine::Object* param)
{
    // Using find avoids creating an empty list for a type nobody listens to.
    const auto it = _eventListenerMap.find(type);
    if (it != _eventListenerMap.end()) {
        it->second.Invoke(param);
    }
}

size_t PlayerEvent::ListenerCount(EventType type) const
{
    const auto it = _eventListenerMap.find(type);
    return it != _eventListenerMap.end() ? it->second.Count() : 0;
}

} // namespace Game
