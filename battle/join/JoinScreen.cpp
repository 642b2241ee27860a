/*
 * Opens a screen for one hero at a time. A positive _showPlayerId is both the request and the busy
 * mark, set by a show call or by a condition check.
 */
#include "battle/join/JoinScreen.h"

#include "battle/mission/MissionAwakeParam.h"
#include "framework/run/GameLogicGlobal.h"

namespace Game {

QV_REGISTER_TYPE(JoinScreen)

JoinScreen::JoinScreen() { _useActive = true; }

void JoinScreen::_show(int heroId)
{
    if (_showPlayerId > 0) {
        return;
    }
    _showPlayerId = heroId;
    // Cleared so that a later condition check doesn't take up the same join again.
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::JoinPlayerId, 0);
    OnCheckTrigger(GameLogicGlobal::getInstance()->timeCount);
}

bool JoinScreen::IsConditionMatch()
{
    if (_showPlayerId > 0) {
        return true;
    }
    MissionAwakeParam& awake = *MissionAwakeParam::getInstance();
    const int joined = awake.GetParam(MissionAwakeParam::JoinPlayerId);
    // A screen without conditions opens only through _show.
    if (conditions && !conditions->empty() && MissionObject::IsConditionMatch(conditions) && joined > 0) {
        _showPlayerId = joined;
        awake.SetParam(MissionAwakeParam::JoinPlayerId, 0);
        return true;
    }
    return false;
}

} // namespace Game
