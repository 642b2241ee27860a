#include "battle/mission/MissionDelay.h"

#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"

namespace Game {

QV_REGISTER_TYPE(MissionDelay)

void MissionDelay::OnTriggered()
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const Engine::Ref<MissionDelay> self(this);
    g.timer.AddTimer(Utility::SaturatingAdd(g.timeCount, delayTime), [self](int) {
        MissionDelay* delay = self.get();
        // A reset meanwhile skips the completion.
        if (delay != nullptr && delay->triggered) {
            delay->MissionObject::OnTriggered();
        }
        return false;
    }, true);
}

} // namespace Game
