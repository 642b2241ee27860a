/*
 * Adds a range test to the base conditions. The conditions go first, so no overlap query is made
 * while they fail; the query then fills the member buffer _temp, and the colliders
 * PlayerController accepts are counted as heroes.
 */
#include "battle/mission/MissionTrigger.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "battle/mission/TriggerRange.h"
#include "engine/physics/Physics.h"
#include "hero/squad/PlayerController.h"

#include <span>

namespace Game {

QV_REGISTER_TYPE(MissionTrigger)

MissionTrigger::MissionTrigger() { _useActiveRoomFast = true; }

void MissionTrigger::OnTriggered()
{
    Engine::Debug::Log("MissionTrigger " + gameObject()->name() + " triggered");
    MissionObject::OnTriggered();
}

bool MissionTrigger::IsConditionMatch()
{
    if (!MissionObject::IsConditionMatch(conditions)) {
        return false;
    }
    const std::span<Engine::Collider*> buffer(_temp);
    const std::optional<int> inRange =
        OverlapTriggerRange(*transform(), rangeType, rangeA, rangeB, triggerLayer, buffer);
    // Without a range the conditions alone decide.
    if (!inRange) {
        return true;
    }
    const int found = *inRange;
    if (found <= 0) {
        return false;
    }
    int heroes = 0;
    for (int i = 0; i < found; ++i) {
        const Engine::Collider* collider = buffer[static_cast<size_t>(i)];
        if (collider != nullptr && PlayerController::IsPlayerCanAttack(collider->gameObject())) {
            // One hero is enough here, so the rest of the buffer needn't be looked at.
            if (!isTriggerNeedAllPlayer) {
                return true;
            }
            ++heroes;
        }
    }
    const PlayerController* squad = PlayerController::getInstance();
    // With three active players, two counted heroes fail and three pass. When one hero would do,
    // getting here means none was found.
    return isTriggerNeedAllPlayer && squad != nullptr && heroes >= static_cast<int>(squad->activePlayers.size());
}

} // namespace Game
