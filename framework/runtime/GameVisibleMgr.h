#pragma once
// Counts the visible reporters under an object (a trap is seen when any of its parts is).
#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/runtime/GameVisible.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Utility {

class GameVisibleMgr {
public:
    // Counts every reporter of the object and its active children.
    explicit GameVisibleMgr(Engine::GameObject* obj);
    ~GameVisibleMgr();
    GameVisibleMgr(const GameVisibleMgr&) = delete;
    GameVisibleMgr& operator=(const GameVisibleMgr&) = delete;

    void AddGameVisible(GameVisible* vis);
    void RemoveGameVisible(GameVisible* vis);
    bool IsVisible() const { return _visibleCount > 0; }
    int visibleCount() const { return _visibleCount; }

private:
    struct Watched {
        Engine::Ref<GameVisible> visible;
        Engine::Event<bool>::Id listener = 0;
    };

    int _visibleCount = 0;
    std::vector<Watched> _watched;
};

} // namespace Utility
