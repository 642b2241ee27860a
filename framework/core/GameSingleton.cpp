/*
 * Holds the registered singletons in one list, in registration order, and clears them together.
 * The first Register in a runtime also hooks Clear to the runtime's shutdown.
 */
#include "framework/core/GameSingleton.h"

#include "engine/RuntimeShutdown.h"

#include <utility>

namespace {
struct Entry {
    std::string name;
    GameSingleton::ISingleton* singleton;
    Engine::ObjectId object; // scene-found members: cleared only while their component lives
};
std::vector<Entry>& InstanceMap()
{
    static std::vector<Entry>* map = new std::vector<Entry>();
    return *map;
}
// A battle may end without its scene unloading (the runtime shuts down): the family goes then.
bool g_clearAtShutdown = false;
} // namespace

void GameSingleton::Register(std::string_view simpleName, ISingleton* singleton, Engine::ObjectId object)
{
    auto& map = InstanceMap();
    for (Entry& e : map) {
        if (e.name == simpleName) {
            Engine::Debug::LogWarning("GameSingleton " + std::string(simpleName) + " registered twice");
            // The entry is overwritten in place, so the newcomer takes over the old one's turn in
            // Clear.
            e.singleton = singleton;
            e.object = object;
            return;
        }
    }
    map.push_back({std::string(simpleName), singleton, object});
    if (!g_clearAtShutdown) {
        g_clearAtShutdown = true;
        Engine::AtRuntimeShutdown([] {
            // Reset first, so that the next Register hooks the shutdown again.
            g_clearAtShutdown = false;
            Clear();
        });
    }
}

void GameSingleton::Clear()
{
    // Walks a copy, so a member whose Clear changes the registry cannot disturb the loop.
    const auto entries = InstanceMap();
    for (const Entry& e : entries) {
        // Index 0 marks an entry registered without an object, which is cleared unconditionally.
        if (e.object.index != 0 && Engine::ObjectTable::Resolve(e.object) == nullptr) {
            continue;
        }
        e.singleton->Clear();
    }
    InstanceMap().clear();
}

void GameSingleton::Retire(std::unique_ptr<ISingleton> singleton)
{
    // Shared ownership makes the lambda copyable; its empty body only keeps the singleton alive
    // until the callback itself is destroyed.
    auto shared = std::shared_ptr<ISingleton>(std::move(singleton));
    Engine::Runtime::CallAtEndOfFrame([shared] {});
}

size_t GameSingleton::Count() { return InstanceMap().size(); }

bool GameSingleton::IsRegistered(std::string_view simpleName)
{
    for (const Entry& e : InstanceMap()) {
        if (e.name == simpleName) {
            return true;
        }
    }
    return false;
}
