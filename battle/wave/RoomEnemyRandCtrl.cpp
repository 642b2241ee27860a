/*
 * Draws a count, then makes that many independent weighted picks and builds a child for each; with
 * a count of zero it holds no parts and reports completion at once.
 */
#include "battle/wave/RoomEnemyRandCtrl.h"

#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"

namespace Game {

QV_REGISTER_TYPE(RoomEnemyRandCtrl)

const std::vector<Engine::Ref<EnemySpawn>>& RoomEnemyRandCtrl::GetSpawns() const
{
    _gatherSpawns(_monsters, _allSpawns);
    return _allSpawns;
}

void RoomEnemyRandCtrl::RoomAwake()
{
    GameRandom& rand = *GameLogicGlobal::getInstance()->rand;
    const int amount = rand.Range(amountMin, amountMax);
    if (amount <= 0 || randInfos.empty()) {
        return;
    }
    for (int n = 0; n < amount; ++n) {
        // A running reservoir: each later entry replaces the pick with the odds of its weight.
        const RandInfo* pick = nullptr;
        int weightSum = 0;
        for (const RandInfo& info : randInfos) {
            weightSum = Utility::WrapAdd(weightSum, info.weight);
            // The first entry is taken without a draw. With weights 1 and 3, the second replaces
            // it when a draw from 1 to 4 is at most 3, three times in four.
            if (pick == nullptr || rand.Range(1, weightSum) <= info.weight) {
                pick = &info;
            }
        }
        if (RoomEnemyCtrl* made = _createChild(pick->mounsterTmpl.get())) {
            _monsters.emplace_back(made);
        }
    }
}

} // namespace Game
