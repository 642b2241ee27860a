#pragma once
// A room's enemy controller: the spawners of the room. How it collects and releases them comes
// with the battle's waves.
#include "engine/Component.h"
#include "enemy/spawn/EnemySpawn.h"

#include <string>
#include <vector>

namespace Game {

class RoomEnemyCtrl : public Engine::Component {
    QV_COMPONENT(RoomEnemyCtrl, Engine::Component, "Game.RoomEnemyCtrl")
    QV_FIELDS(monsterGroupTag)

public:
    std::string monsterGroupTag;

    // In order.
    virtual const std::vector<Engine::Ref<EnemySpawn>>& GetSpawns() const { return _spawns; }

protected:
    std::vector<Engine::Ref<EnemySpawn>> _spawns;
};

} // namespace Game
