#pragma once
// Enemy pre-build descriptions beside a room's enemy controller, handed to the scene's enemy
// pool when the controller starts.
#include "enemy/spawn/EnemyPool.h"
#include "engine/Component.h"

#include <vector>

namespace Game {

class RoomEnemyPool : public Engine::Component {
    QV_COMPONENT(RoomEnemyPool, Engine::Component, "Game.RoomEnemyPool")
    QV_FIELDS(pools)

public:
    std::vector<EnemyPool::EnemyPoolInfo> pools;

    void RoomAwake();
};

} // namespace Game
