#pragma once
// A pickup nobody touches: once its conditions hold it gathers into the squad and runs its
// operations; it gives no loot itself.
#include "battle/mission/TriggerCondition.h"
#include "battle/mission/TriggerOperation.h"
#include "battle/pickup/DropBehaviour.h"
#include "battle/pickup/DropFlyInfo.h"
#include "framework/timer/TimerBase.h"

#include <optional>
#include <vector>

namespace Game {

class DropAutoGather : public DropBehaviour {
    QV_COMPONENT(DropAutoGather, DropBehaviour, "Game.DropAutoGather")
    QV_FIELDS(conditions, operation, flyInfo, triggered)

public:
    static constexpr int CheckInterval = 300;

    std::optional<std::vector<TriggerCondition>> conditions;
    std::optional<std::vector<TriggerOperation>> operation;
    DropFlyInfo flyInfo;
    bool triggered = false;

    void Awake() override;

protected:
    void OnDropComplete() override;
    void OnTouch() override {}

private:
    bool _onCheck();
};

} // namespace Game
