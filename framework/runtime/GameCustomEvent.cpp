/*
 * Keeps one entry per tag with a callback, a firing limit and a count. Registering creates the
 * entry, a limit takes effect only on a tag that already exists, and an event checks the limit,
 * counts itself and then calls. ResetDuplicate zeroes the counts so that used-up tags fire again.
 */
#include "framework/runtime/GameCustomEvent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLine.h"

namespace Utility {

QV_REGISTER_TYPE(GameCustomEvent)
QV_REGISTER_METHODS(GameCustomEvent, OnEvent)

GameCustomEvent* GameCustomEvent::GetGameCustomEvent(Engine::GameObject* obj)
{
    return obj == nullptr ? nullptr : obj->GetOrAddComponent<GameCustomEvent>();
}

void GameCustomEvent::RegisterEvent(const std::string& tag, Handler func)
{
    _eventHandlers[tag].handler = std::move(func);
}

void GameCustomEvent::SetEventTriggerLimit(const std::string& tag, int triggerLimit)
{
    if (const auto it = _eventHandlers.find(tag); it != _eventHandlers.end()) {
        it->second.eventTriggerLimit = triggerLimit;
    }
}

void GameCustomEvent::OnEvent(const std::string& tag)
{
    const auto it = _eventHandlers.find(tag);
    if (it == _eventHandlers.end()) {
        if (Engine::Debug::IsHeard()) {
            Engine::LogLine line;
            line << "OnEvent " << tag << " not exist";
            line.Log();
        }
        return;
    }
    EventHandler& entry = it->second;
    // With the default limit of 1, the first event passes at count 0 and the second stops at count
    // 1.
    if (entry.eventTriggerLimit > 0 && entry.eventTriggerCount >= entry.eventTriggerLimit) {
        return;
    }
    // Counted before the call, so an event raised again from inside the callback already meets the
    // limit.
    ++entry.eventTriggerCount;
    if (entry.handler) {
        // A copy: the callback may register the tag again.
        const Handler handler = entry.handler;
        handler();
    }
}

void GameCustomEvent::ResetDuplicate()
{
    for (auto& [tag, entry] : _eventHandlers) {
        entry.eventTriggerCount = 0;
    }
}

const GameCustomEvent::EventHandler* GameCustomEvent::Find(const std::string& tag) const
{
    const auto it = _eventHandlers.find(tag);
    return it == _eventHandlers.end() ? nullptr : &it->second;
}

} // namespace Utility
