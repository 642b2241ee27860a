/*
 * A repeating timer and OnMissionParamChange both lead to _check, which tests the conditions, then
 * the range, and then runs the operations. The flag isTriggered allows one firing and is not
 * cleared here, so enabling the component again restarts the timer but not the trigger.
 */
#include "battle/mission/script/MissionTrigger.h"

#include "battle/mission/MissionManager.h"
#include "battle/mission/script/ScriptCheck.h"
#include "enemy/registry/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "battle/mission/TriggerRange.h"
#include "engine/physics/Physics.h"
#include "framework/boot/SceneSwitch.h"
#include "hero/squad/PlayerController.h"

#include <span>

namespace Mission {

QV_REGISTER_TYPE(MissionTrigger)

void MissionTrigger::OnEnable()
{
    if (_checkTimer == nullptr) {
        _checkTimer = StartScriptCheck(this, CheckInterval, CheckInterval, [this] { _check(); });
    }
}

void MissionTrigger::OnDisable() { StopScriptCheck(_checkTimer); }

void MissionTrigger::OnMissionParamChange(int /*key*/, int /*value*/) { _check(); }

void MissionTrigger::_check()
{
    // The physics overlap comes last, so it is skipped while the conditions do not hold.
    if (isTriggered || !_isConditionMatch() || !_isInRange()) {
        return;
    }
    _fire();
}

bool MissionTrigger::_isConditionMatch() const
{
    // All conditions must hold; an empty list passes.
    for (const TriggerCondition& c : conditions) {
        switch (c.conditionType) {
        case TriggerCondition::Type_MissionParam:
            if (MissionManager::getInstance()->GetMissionParam(c.param) != c.value) {
                return false;
            }
            break;
        case TriggerCondition::Type_ActiveEnemy: {
            const EnemyController* enemies = EnemyController::getInstance();
            // The value is an upper limit: 2 passes with two active enemies and fails with three,
            // and 0 asks for none. A missing controller counts as no enemies.
            if ((enemies != nullptr ? enemies->enemyAmountActive() : 0) > c.value) {
                return false;
            }
            break;
        }
        // An unknown condition type blocks the trigger instead of being ignored.
        default:
            return false;
        }
    }
    return true;
}

bool MissionTrigger::_isInRange()
{
    const std::span<Engine::Collider*> buffer(temp);
    const std::optional<int> inRange =
        Game::OverlapTriggerRange(*transform(), rangeType, rangeA, rangeB, triggerLayer, buffer);
    // No result means there is no range to test, so position does not matter. This differs from a
    // result of 0, which is a range with nobody in it.
    if (!inRange) {
        return true;
    }
    const int found = *inRange;
    int heroes = 0;
    for (int i = 0; i < found; ++i) {
        const Engine::Collider* collider = buffer[static_cast<size_t>(i)];
        if (collider != nullptr && PlayerController::IsPlayerCanAttack(collider->gameObject())) {
            ++heroes;
            // One hero is enough in this mode, so the rest of the hits need no look.
            if (!isTriggerNeedAllPlayer) {
                break;
            }
        }
    }
    if (heroes == 0) {
        return false;
    }
    if (isTriggerNeedAllPlayer) {
        const PlayerController* squad = PlayerController::getInstance();
        return squad == nullptr || heroes >= static_cast<int>(squad->activePlayers.size());
    }
    return true;
}

void MissionTrigger::_fire()
{
    // Set before the operations run, because a parameter set below may come back through
    // OnMissionParamChange and would otherwise fire the trigger again.
    isTriggered = true;
    for (const TriggerOperation& op : operation) {
        switch (op.operationType) {
        case TriggerOperation::Type_MissionParam:
            MissionManager::getInstance()->SetMissionParam(op.param, op.value);
            break;
        case TriggerOperation::Type_NextScene:
            Game::SceneSwitch::TempDoSwitch(op.stringParam);
            break;
        default:
            break;
        }
    }
}

} // namespace Mission
