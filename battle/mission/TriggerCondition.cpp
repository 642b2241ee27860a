/*
 * Evaluates one condition against live battle state. DoAwake must run first for a room parameter,
 * because it stores the room id that IsConditionMatch later looks up; the other types read their
 * source afresh at each check. Type_ActiveEnemy compares with "at most", while the parameter types
 * need an exact match.
 */
#include "battle/mission/TriggerCondition.h"

#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "battle/stage/RoomSceneCustomConfig.h"
#include "battle/ui/GlobalMp.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameGlobalParam.h"
#include "engine/Log.h"
#include "framework/run/GameLogicGlobal.h"

#include <string>

namespace Game {

void TriggerCondition::DoAwake()
{
    // Read once and kept, so later checks stay with this room even after the shared awake
    // parameter changes.
    if (conditionType == Type_RoomParam) {
        _runTimeParam = MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::RoomSeqId);
    }
    // It never holds; said once here rather than at every check.
    if (conditionType < Type_ActiveEnemy || conditionType > Type_ActiveStageRoom) {
        // The bounds rely on contiguous type numbers: a type added at the end needs the upper
        // bound moved as well as a case in the switch.
        Engine::Debug::LogError("TriggerCondition unknown type " + std::to_string(conditionType) + " never holds");
    }
}

bool TriggerCondition::IsConditionMatch() const
{
    switch (conditionType) {
    case Type_ActiveEnemy: {
        const EnemyController* enemies = EnemyController::getInstance();
        // A value of 2 holds with 0, 1 or 2 active enemies; without a controller the count is 0.
        return (enemies ? enemies->enemyAmountActive() : 0) <= value;
    }
    case Type_MissionParam:
        return Mission::MissionManager::getInstance()->GetMissionParam(param) == value;
    case Type_CanUseMP: {
        const GlobalMp* gauge = GlobalMp::getInstance();
        return gauge != nullptr && gauge->IsCanUseMp();
    }
    case Type_RoomParam: {
        const RoomParam* room = GameGlobalParam::getInstance()->roomParams.get();
        return room != nullptr && room->GetParam(_runTimeParam, param) == value;
    }
    case Type_RoomCustomConfig: {
        const std::string* config = RoomSceneCustomConfig::getInstance()->FindCustomConfig(configKey);
        // An unset value stands for the empty text on both sides.
        return config != nullptr ? *config == stringParam : stringParam.empty();
    }
    case Type_ActiveStageRoom: {
        const GameLogicGlobal* g = GameLogicGlobal::getInstance();
        // Zero matches anything: param 0 with value 3 holds whenever roomCount is 3, whatever
        // missionCount is, and two zeros always hold.
        return (param == 0 || param == g->missionCount) && (value == 0 || value == g->roomCount);
    }
    default:
        return false;
    }
}

} // namespace Game
