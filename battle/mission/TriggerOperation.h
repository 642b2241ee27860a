#pragma once
// One scripted action, set on components by the content: a mission switch, a room parameter,
// or a move to another scene, stage configuration or chapter.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <string>

namespace Game {

class TriggerOperation {
    QV_TYPE_NAME("Game.TriggerOperation")

public:
    enum TriggerOperationType : int {
        Type_MissionParam = 1,
        Type_NextScene = 2,
        Type_RoomParam = 3,
        Type_RoomNextScene = 4,
        Type_NextChapter = 5,
    };

    int operationType = Type_MissionParam;
    int param = 0;
    int value = 0;
    std::string stringParam;
    std::string configKey;

    // Binds a room-parameter operation to the room being created.
    void DoAwake();
    // An unknown type does nothing.
    void DoOperation() const;

    QV_JSON(TriggerOperation, operationType, param, value, stringParam, configKey)

private:
    int _runTimeParam = 0;
};

} // namespace Game
