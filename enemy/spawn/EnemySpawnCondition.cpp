/*
 * Answers whether one spawn condition holds right now; the spawner calls DoAwake and OnInit first,
 * then asks on its ticks.
 */
#include "enemy/spawn/EnemySpawnCondition.h"

#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameGlobalParam.h"

void EnemySpawnCondition::DoAwake()
{
    if (conditionType == ConditionType::Tp_RoomParam) {
        // The room is remembered here, so later checks keep reading this room's parameters.
        _runTimeParam = Game::MissionAwakeParam::getInstance()->GetParam(Game::MissionAwakeParam::RoomSeqId);
    }
}

void EnemySpawnCondition::OnInit(EnemyController* controller)
{
    _controller = Engine::Ref<EnemyController>(controller);
}

bool EnemySpawnCondition::IsConditionMatch() const
{
    switch (conditionType) {
    case ConditionType::Tp_ActiveAmount:
        // Strictly fewer: with conditionParam 3, two active enemies match and three do not.
        return _controller && _controller->enemyAmountActive() < conditionParam;
    case ConditionType::Tp_MissionParam:
        return static_cast<float>(Mission::MissionManager::getInstance()->GetMissionParam(conditionParam)) ==
               conditionValue;
    case ConditionType::Tp_RoomParam: {
        const std::shared_ptr<Game::RoomParam>& rooms = GameGlobalParam::getInstance()->roomParams;
        if (rooms == nullptr) {
            return false;
        }
        return static_cast<float>(rooms->GetParam(_runTimeParam, conditionParam)) == conditionValue;
    }
    }
    // A type value outside the enum matches nothing, so its spawner releases no enemy.
    return false;
}
