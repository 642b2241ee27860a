#pragma once
// One condition a spawner needs before it releases: few enough enemies present, a mission
// parameter, or a parameter of the room the spawner was built with.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeName.h"

class EnemyController;

class EnemySpawnCondition {
    QV_TYPE_NAME("EnemySpawnCondition")

public:
    enum class ConditionType : int { Tp_ActiveAmount = 2, Tp_MissionParam = 3, Tp_RoomParam = 4 };

    ConditionType conditionType = ConditionType::Tp_ActiveAmount;
    int conditionParam = 0;
    float conditionValue = 0.0f;

    QV_JSON(EnemySpawnCondition, conditionType, conditionParam, conditionValue)

    // Captures the room being built.
    void DoAwake();
    void OnInit(EnemyController* controller);
    bool IsConditionMatch() const;

private:
    Engine::Ref<EnemyController> _controller;
    int _runTimeParam = 0;
};
