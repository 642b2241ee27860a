/*
 * Polls a list of entries on the logic timer and fires each at most once, when its conditions
 * hold. Awake prepares the entries, Init starts the timer, and _pass walks the list, running an
 * entry's operations before its event goes to the shower on the same object. The timer ends with
 * the first pass that finds no entry waiting.
 */
#include "battle/mission/MissionShowerTrigger.h"

#include "battle/mission/MissionObject.h"
#include "battle/mission/MissionShower.h"
#include "engine/GameObject.h"
#include "framework/run/GameLogicGlobal.h"

namespace Game {

QV_REGISTER_TYPE(MissionShowerTrigger)

void MissionShowerTrigger::Awake()
{
    for (ShowerEventTrigger& entry : triggerConfig) {
        MissionObject::DoAwake(entry.conditions);
        MissionObject::DoAwake(entry.operation);
    }
}

void MissionShowerTrigger::Start() { Init(); }

void MissionShowerTrigger::Init()
{
    // Start calls this too, so after an earlier direct call _checking keeps a second timer from
    // being added.
    if (isRunning || _checking) {
        return;
    }
    _checking = true;
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const Engine::Ref<MissionShowerTrigger> self(this);
    g.timer.AddConstTimer(g.timeCount, CheckInterval, [self](int) {
        MissionShowerTrigger* shower = self.get();
        return shower != nullptr && shower->_pass();
    }, true);
}

bool MissionShowerTrigger::_pass()
{
    bool pending = false;
    // An empty list leaves nothing pending and ends the check at once, so entries must be in place
    // before Init.
    for (size_t i = 0; i < triggerConfig.size(); ++i) {
        if (triggerConfig[i].triggered) {
            continue;
        }
        pending = true;
        if (IsConditionMatch(triggerConfig[i])) {
            // Marked before the operations run, so later passes skip the entry whatever those
            // operations do.
            triggerConfig[i].triggered = true;
            // A copy: an operation may end the scene that holds the list.
            const ShowerEventTrigger entry = triggerConfig[i];
            const Engine::Ref<MissionShowerTrigger> self(this);
            DoOperation(entry);
            // The operations may have destroyed this component; its list and _checking must not be
            // touched then.
            if (self.get() == nullptr) {
                return false;
            }
        }
    }
    // Runs on while some entry was still waiting at the start of this pass.
    _checking = pending;
    return pending;
}

bool MissionShowerTrigger::IsConditionMatch(const ShowerEventTrigger& trig) { return MissionObject::IsConditionMatch(trig.conditions); }

void MissionShowerTrigger::DoOperation(const ShowerEventTrigger& trig)
{
    MissionObject::DoOperation(trig.operation);
    if (trig.showEvent == MissionShower::Evt_None) {
        return;
    }
    if (MissionShower* shower = GetComponent<MissionShower>()) {
        shower->InvokeEvent(trig.showEvent);
    }
}

} // namespace Game
