#pragma once
// An enemy controller made of every controller template it lists.
#include "battle/wave/RoomEnemyCtrl.h"

namespace Game {

class RoomEnemyGroupCtrl : public RoomEnemyCtrl {
    QV_COMPONENT(RoomEnemyGroupCtrl, RoomEnemyCtrl, "Game.RoomEnemyGroupCtrl")
    QV_FIELDS(monsters)

public:
    std::vector<Engine::Ref<RoomEnemyCtrl>> monsters;

    const std::vector<Engine::Ref<EnemySpawn>>& GetSpawns() const override;
    // Its own spawner children are not collected: the parts hold the spawners.
    void RoomAwake() override;
    void RoomStart() override { _startAll(_monsters); }
    bool IsSpawnComplete() const override { return _allComplete(_monsters); }

private:
    std::vector<Engine::Ref<RoomEnemyCtrl>> _monsters;
    mutable std::vector<Engine::Ref<EnemySpawn>> _allSpawns;
};

} // namespace Game
