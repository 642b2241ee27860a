#pragma once
// What the single-skill screens share with the skill choice: shown only while triggered, listed
// under "DropUI" so an opened chest or console checks them at once, and opened either by their
// conditions (at least one) or from outside.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"

namespace Game {

class ChoiceScreen : public MissionObject {
    QV_COMPONENT(ChoiceScreen, MissionObject, "Game.ChoiceScreen")

public:
    ChoiceScreen();

    // Opens the screen from outside.
    void ShowSkillSelect();

    void Awake() override;
    bool IsConditionMatch() override;

    bool isShow() const { return _isShow; }

protected:
    bool _isShow = false;
};

} // namespace Game
