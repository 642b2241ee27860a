#pragma once
// An older trigger zone: once its conditions hold and heroes stand in its range, it sets mission
// parameters or switches the scene, once.
#include "battle/mission/script/ChangeMissionParam.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/physics/Collider.h"
#include "framework/timer/global/GameTimer.h"

#include <array>
#include <string>
#include <vector>

namespace Mission {

class MissionTrigger : public Engine::Component, public IMissionParamListener {
    QV_COMPONENT(MissionTrigger, Engine::Component, "Mission.MissionTrigger")

public:
    static constexpr float CheckInterval = 0.5f;

    enum TriggerRangeType { Type_None = 0, Type_Box = 1, Type_Sphere = 2 };

    struct TriggerCondition {
        enum ConditionType { Type_ActiveEnemy = 1, Type_MissionParam = 2 };
        int conditionType = Type_MissionParam;
        int param = 0;
        int value = 0;
        QV_JSON(TriggerCondition, conditionType, param, value)
    };

    struct TriggerOperation {
        enum OperationType { Type_MissionParam = 1, Type_NextScene = 2 };
        int operationType = Type_MissionParam;
        int param = 0;
        int value = 0;
        std::string stringParam;
        QV_JSON(TriggerOperation, operationType, param, value, stringParam)
    };

    int rangeType = Type_None;
    float rangeA = 0.0f;
    float rangeB = 0.0f;
    int triggerLayer = 0;
    // Every active hero must stand inside, not only one.
    bool isTriggerNeedAllPlayer = false;
    std::vector<TriggerCondition> conditions;
    std::vector<TriggerOperation> operation;
    bool isTriggered = false;
    QV_FIELDS(rangeType, rangeA, rangeB, triggerLayer, isTriggerNeedAllPlayer, conditions, operation)

    void OnEnable() override;
    void OnDisable() override;
    void OnMissionParamChange(int key, int value) override;

    bool isChecking() const { return _checkTimer != nullptr; }

private:
    void _check();
    bool _isConditionMatch() const;
    bool _isInRange();
    void _fire();

    ::GameTimer::TimerInfoPtr _checkTimer;
    // Overlap results; more hits than this are not seen.
    std::array<Engine::Collider*, 24> temp{};
};

} // namespace Mission
