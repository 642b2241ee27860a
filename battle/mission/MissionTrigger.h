#pragma once
// An area trigger: its conditions and the heroes inside a sphere or a box around it.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/Collider.h"

#include <array>

namespace Game {

class MissionTrigger : public MissionObject {
    QV_COMPONENT(MissionTrigger, MissionObject, "Game.MissionTrigger")
    QV_FIELDS(rangeType, rangeA, rangeB, triggerLayer, isTriggerNeedAllPlayer)

public:
    enum TriggerRangeType { Type_None = 0, Type_Box = 1, Type_Sphere = 2 };

    int rangeType = Type_None;
    float rangeA = 0.0f;
    float rangeB = 0.0f;
    int triggerLayer = 0;
    // Every active hero must be inside, not only one.
    bool isTriggerNeedAllPlayer = false;

    MissionTrigger();

    bool IsConditionMatch() override;
    void OnTriggered() override;

private:
    std::array<Engine::Collider*, 24> _temp{};
};

} // namespace Game
