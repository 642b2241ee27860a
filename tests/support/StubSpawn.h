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
    // It releases enemies of its own making: it needs no enemy template.
    void Awake() override
    {
        const int amount = enemyAmount;
        enemyAmount = 0;
        ::EnemySpawn::Awake();
        enemyAmount = amount;
    }
    bool TryRelease();
    void KillAll();

    std::vector<Engine::Ref<Engine::GameObject>> released;
};

} // namespace TestSupport
