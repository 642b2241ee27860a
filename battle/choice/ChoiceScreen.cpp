/*
 * Lets a mission object open by its conditions or by an outside call, with _isShow recording that
 * it is open or asked to open.
 */
#include "battle/choice/ChoiceScreen.h"

#include "framework/run/GameLogicGlobal.h"

namespace Game {

QV_REGISTER_TYPE(ChoiceScreen)

ChoiceScreen::ChoiceScreen() { _useActive = true; }

void ChoiceScreen::Awake()
{
    MissionObject::Awake();
    RegisterDirectTrigger(DirectTriggerTagDropUI, this);
}

void ChoiceScreen::ShowSkillSelect()
{
    if (_isShow) {
        return;
    }
    // Set before the check, because IsConditionMatch then answers true even without conditions.
    _isShow = true;
    OnCheckTrigger(GameLogicGlobal::getInstance()->timeCount);
}

bool ChoiceScreen::IsConditionMatch()
{
    if (conditions && !conditions->empty() && MissionObject::IsConditionMatch(conditions)) {
        return true;
    }
    // Empty or absent conditions do not count as met.
    return _isShow;
}

} // namespace Game
