#include "enemy/spawn/EnemySpawn.h"

#include "battle/mission/MissionManager.h"
#include "battle/mission/MissionObject.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"

QV_REGISTER_TYPE(EnemySpawn)

bool EnemySpawn::IsOutActiveAllowed() const
{
    for (const std::function<bool()>& condition : _outActiveConditions) {
        if (!condition()) {
            return false;
        }
    }
    return true;
}

void EnemySpawn::OnInit(EnemyController* controller)
{
    _controller = Engine::Ref<EnemyController>(controller);
    SetLeftEnemyAmount(enemyAmount);
}

void EnemySpawn::FixedUpdate()
{
    if (!_controller || !enemyPrefab) {
        return;
    }
    _timeTick -= Engine::Time::fixedDeltaTime();
    if (_timeTick > 0.0f) {
        return;
    }
    _timeTick = 0.1f;
    _tick();
}

void EnemySpawn::_tick()
{
    if (_leftEnemyAmount <= 0 || !_checkCanEnemyAppear()) {
        if (_realLeftEnemyAmount == 0) {
            _complete();
        }
        return;
    }
    if (!IsOutActiveAllowed()) {
        return;
    }
    if (_leftEnemyAmount > 0 && _checkCanEnemyAppear()) {
        _onEnemyAppear();
    }
}

bool EnemySpawn::_checkCanEnemyAppear()
{
    if (enemyAppearProbability > 0) {
        const int roll = Game::GameLogicGlobal::getInstance()->rand->Range(1, 100000000);
        if (roll > enemyAppearProbability) {
            --_leftEnemyAmount;
            --_realLeftEnemyAmount;
            _controller->enemyAmountLeft = Utility::SaturatingAdd(_controller->enemyAmountLeft, -1);
            return false;
        }
    }
    return !_controller->IsEnemyLimited(enemyAmountLimitKey);
}

void EnemySpawn::_complete()
{
    if (completeMissionParam > 0) {
        Mission::MissionManager::getInstance()->SetMissionParam(completeMissionParam, completeMissionValue);
    }
    Game::MissionObject::DoOperation(completeOperation);
    _realLeftEnemyAmount = -1;
}

void EnemySpawn::_onEnemyAppear()
{
    --_leftEnemyAmount;
    _controller->ConsumeEnemyLimit(enemyAmountLimitKey);
    Engine::Transform* self = transform();
    Engine::GameObject* enemy = Engine::Instantiate(enemyPrefab.get(), self->position(), self->rotation());
    --_realLeftEnemyAmount;
    if (enemy == nullptr) {
        return;
    }
    _controller->OnEnemyAppear(enemy, bossHpTmplId);
    if (onEnemyAppear) {
        onEnemyAppear(enemy);
    }
}
