#pragma once
// An enemy controller made of a random number of weighted picks (with replacement) among the
// controller templates it lists.
#include "battle/wave/RoomEnemyCtrl.h"
#include "engine/Json.h"

namespace Game {

class RoomEnemyRandCtrl : public RoomEnemyCtrl {
    QV_COMPONENT(RoomEnemyRandCtrl, RoomEnemyCtrl, "Game.RoomEnemyRandCtrl")
    QV_FIELDS(randInfos, amountMax, amountMin)

public:
    class RandInfo {
        QV_TYPE_NAME("Game.RoomEnemyRandCtrl.RandInfo")

    public:
        Engine::Ref<RoomEnemyCtrl> mounsterTmpl;
        int weight = 0;

        QV_JSON(RandInfo, mounsterTmpl, weight)
    };

    std::vector<RandInfo> randInfos;
    int amountMax = 0;
    int amountMin = 0;

    const std::vector<Engine::Ref<EnemySpawn>>& GetSpawns() const override;
    void RoomAwake() override;
    void RoomStart() override { _startAll(_monsters); }
    bool IsSpawnComplete() const override { return _allComplete(_monsters); }

private:
    std::vector<Engine::Ref<RoomEnemyCtrl>> _monsters;
    mutable std::vector<Engine::Ref<EnemySpawn>> _allSpawns;
};

} // namespace Game
