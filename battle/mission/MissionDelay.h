#pragma once
// Runs its operations a while after its conditions first hold, if they still hold then.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"

namespace Game {

class MissionDelay : public MissionObject {
    QV_COMPONENT(MissionDelay, MissionObject, "Game.MissionDelay")
    QV_FIELDS(delayTime)

public:
    // Logic milliseconds.
    int delayTime = 10000;

    void OnTriggered() override;
};

} // namespace Game
