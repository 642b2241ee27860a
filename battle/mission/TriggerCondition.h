#pragma once
// One test of battle state, set on components by the content: rooms, doors, the stage check,
// pickups and spawners all test lists of these.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <string>

namespace Game {

class TriggerCondition {
    QV_TYPE_NAME("Game.TriggerCondition")

public:
    enum TriggerConditionType : int {
        Type_ActiveEnemy = 1,
        Type_MissionParam = 2,
        Type_CanUseMP = 3,
        Type_RoomParam = 4,
        Type_RoomCustomConfig = 5,
        Type_ActiveStageRoom = 6,
    };

    int conditionType = Type_MissionParam;
    int param = 0;
    int value = 0;
    std::string stringParam;
    std::string configKey;

    // Binds a room-parameter condition to the room being created.
    void DoAwake();
    // An unknown type never holds.
    bool IsConditionMatch() const;
    int GetRunTimeParam() const { return _runTimeParam; }

    QV_JSON(TriggerCondition, conditionType, param, value, stringParam, configKey)

private:
    int _runTimeParam = 0;
};

} // namespace Game
