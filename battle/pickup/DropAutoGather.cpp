/*
 * Waits for the landing, then polls the conditions on the logic timer; the first match starts the
 * gather flight and runs the operations.
 */
#include "battle/pickup/DropAutoGather.h"

#include "battle/mission/MissionObject.h"
#include "battle/pickup/DropFlyToPlayer.h"
#include "framework/run/GameLogicGlobal.h"

namespace Game {

QV_REGISTER_TYPE(DropAutoGather)

void DropAutoGather::Awake()
{
    // Makes UpdateTouch return before its distance test, so only _onCheck can gather this pickup.
    touchRadius = -1.0f;
    MissionObject::DoAwake(conditions);
    MissionObject::DoAwake(operation);
}

void DropAutoGather::OnDropComplete()
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    const Engine::Ref<DropAutoGather> self(this);
    g->timer.AddConstTimer(g->timeCount, CheckInterval,
        [self](int) {
            DropAutoGather* drop = self.get();
            return drop != nullptr && drop->_onCheck();
        },
        true);
}

bool DropAutoGather::_onCheck()
{
    if (triggered) {
        return false;
    }
    if (MissionObject::IsConditionMatch(conditions)) {
        triggered = true;
        DropFlyToPlayer::DoFly(gameObject(), flyInfo);
        MissionObject::DoOperation(operation);
    }
    // The matching check still returns true; the following one sees triggered and ends the
    // polling.
    return true;
}

} // namespace Game
