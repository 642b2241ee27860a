#pragma once
// A plain front to the pool service: each template gets a pool of 100 on first use.
// (In its own folder: Game::GamePool already holds the name GamePool.h.)
#include "engine/GameObject.h"
#include "framework/core/Singleton.h"

#include <set>

namespace Utility {

class GamePool : public Singleton<GamePool> {
public:
    static Engine::GameObject* Fetch(const Engine::GameObject* prefab);
    static void Return(Engine::GameObject* obj);
    // Forgets which templates were registered; their pools stay with the service.
    static void Clear();

private:
    friend class Singleton<GamePool>;
    GamePool() = default;

    std::set<int> _inited; // template instance ids registered with the service
};

} // namespace Utility
