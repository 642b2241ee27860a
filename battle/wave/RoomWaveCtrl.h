#pragma once
// Timed enemy waves: a random subset of the controller templates, in random order; each wave is
// released once the previous one is spawned out and dead, or once its time has run out.
#include "battle/wave/RoomEnemyCtrl.h"

namespace Game {

class RoomWaveCtrl : public RoomEnemyCtrl {
    QV_COMPONENT(RoomWaveCtrl, RoomEnemyCtrl, "Game.RoomWaveCtrl")
    QV_FIELDS(monsterTmpls, waveTime)

public:
    // The candidate waves.
    std::vector<Engine::Ref<RoomEnemyCtrl>> monsterTmpls;
    // Logic ms per wave; its length is the number of waves.
    std::vector<int> waveTime;

    const std::vector<Engine::Ref<EnemySpawn>>& GetSpawns() const override;
    void RoomAwake() override;
    void RoomStart() override;
    bool IsSpawnComplete() const override { return _allComplete(_monsters); }

    int GetWaveCount() const { return _waveCount; }
    int GetWaveAmount() const { return static_cast<int>(_monsters.size()); }
    // 0 outside the list.
    int GetWaveTime(int waveId) const;
    int GetWaveStartTime() const { return _waveStartTime; }

private:
    // Run by the spawners' release checks.
    void _advanceWave();
    bool _isNextWaveDue() const;

    // In play order.
    std::vector<Engine::Ref<RoomEnemyCtrl>> _monsters;
    int _waveCount = 0;
    int _waveStartTime = 0;
    mutable std::vector<Engine::Ref<EnemySpawn>> _allSpawns;
};

} // namespace Game
