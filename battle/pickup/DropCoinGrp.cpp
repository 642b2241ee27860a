/*
 * Takes its coin count from the global drop parameter on waking, then lets a logic timer spawn one
 * coin per tick at its own position.
 */
#include "battle/pickup/DropCoinGrp.h"

#include "engine/Runtime.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(DropCoinGrp)

void DropCoinGrp::Awake()
{
    // Read only here, so the parameter must be set before this object wakes.
    _coinAmount = GameGlobalParam::getInstance()->ExtraDropParamA;
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    const Engine::Ref<DropCoinGrp> self(this);
    // A zero interval would release every coin within one logic frame's timer pass.
    g->timer.AddConstTimer(g->timeCount, std::max(1, dropInterval),
        [self](int) {
            DropCoinGrp* grp = self.get();
            return grp != nullptr && grp->_onDrop();
        },
        true);
}

bool DropCoinGrp::_onDrop()
{
    if (_coinCount >= _coinAmount) {
        return false;
    }
    // Counts even without a prefab, so the timer still ends: an amount of 3 takes three releasing
    // ticks and a fourth that returns false.
    _coinCount += 1;
    if (const Engine::GameObject* prefab = dropCoinPrefab.get()) {
        Engine::Instantiate(prefab, transform()->position(), transform()->rotation());
    }
    return true;
}

} // namespace Game
