#pragma once
// A spawner that releases on demand what a real one releases over time, asking its release
// conditions first, and can kill what it released.
#include "enemy/spawn/EnemySpawn.h"
#include "engine/GameObject.h"

#include <vector>

namespace TestSupport {

class StubSpawn : public ::EnemySpawn {
    QV_COMPONENT(StubSpawn, ::EnemySpawn, "Test.StubSpawn")

public:
    bool TryRelease();
    void KillAll();

    std::vector<Engine::Ref<Engine::GameObject>> released;
};

} // namespace TestSupport
