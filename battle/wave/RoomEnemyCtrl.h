#pragma once
// A room's enemy controller: the spawners among its direct children, handed to the enemy
// registry when the scene starts. Composites build their parts from other controller templates.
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
    // Right after the stage set-up created the controller.
    virtual void RoomAwake();
    // When the scene starts, for the current and later rooms.
    virtual void RoomStart();
    // Everything released, and none of it still to come.
    virtual bool IsSpawnComplete() const;

protected:
    // A child controller from a template, placed and parented here, already awake.
    RoomEnemyCtrl* _createChild(const RoomEnemyCtrl* tmpl);
    // The composites' view of their parts, in order.
    static void _startAll(const std::vector<Engine::Ref<RoomEnemyCtrl>>& parts);
    static bool _allComplete(const std::vector<Engine::Ref<RoomEnemyCtrl>>& parts);
    static void _gatherSpawns(const std::vector<Engine::Ref<RoomEnemyCtrl>>& parts, std::vector<Engine::Ref<EnemySpawn>>& out);

    std::vector<Engine::Ref<EnemySpawn>> _spawns;
};

} // namespace Game
