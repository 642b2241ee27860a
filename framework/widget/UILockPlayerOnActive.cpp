/*
 * Locks the player while the component is enabled and unlocks on disable; without a
 * PlayerController, _lock changes neither the mission param nor the temp skill lock.
 */
#include "framework/widget/UILockPlayerOnActive.h"

#include "battle/mission/MissionManager.h"
#include "framework/core/SingletonApplicationQuit.h"
#include "hero/squad/PlayerController.h"
#include "hero/roster/PlayerManager.h"

QV_REGISTER_TYPE(UILockPlayerOnActive)

void UILockPlayerOnActive::_lock(bool lock)
{
    const PlayerController* controller = PlayerController::getInstance();
    if (controller == nullptr) {
        return;
    }
    // Unlocking writes a value that differs from the locking one: 1 locks and 0 unlocks, but if
    // the locking value is 0, 1 unlocks.
    const int value = controller->lockMoveMissionParamValue;
    Mission::MissionManager::getInstance()->SetMissionParam(
        controller->lockMoveMissionParam, lock ? value : (value == 0 ? 1 : 0));
    PlayerManager::getInstance()->SetLockTempSkillEndTime(lock);
}

void UILockPlayerOnActive::OnEnable() { _lock(true); }

void UILockPlayerOnActive::OnDisable()
{
    // Nothing to give back while everything goes away.
    if (!Utility::SingletonApplicationQuit::IsApplicationQuitCleared()) {
        _lock(false);
    }
}
