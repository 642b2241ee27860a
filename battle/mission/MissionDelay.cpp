/*
 * Postpones the base class's OnTriggered, which runs the operations, by a one-time entry on the
 * run's logic timer.
 */
#include "battle/mission/MissionDelay.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(MissionDelay)

void MissionDelay::OnTriggered()
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const Engine::Ref<MissionDelay> self(this);
    // At logic time 5000 the default delay is due at 15000; saturation keeps a huge delay from
    // wrapping into the past.
    g.timer.AddTimer(Utility::SaturatingAdd(g.timeCount, delayTime), [self](int) {
        MissionDelay* delay = self.get();
        // A reset meanwhile skips the completion.
        if (delay != nullptr && delay->triggered) {
            Engine::Debug::Log("MissionDelay " + delay->gameObject()->name() + " ran after " + std::to_string(delay->delayTime) + " ms");
            // The override would only schedule another wait.
            delay->MissionObject::OnTriggered();
        }
        return false;
    }, true);
}

} // namespace Game
