#include "hero/squad/PlayerController.h"

#include "battle/logic/LogicMgr.h"
#include "engine/Time.h"

QV_REGISTER_TYPE(PlayerController)

void PlayerController::Start() { Game::LogicMgr::getInstance()->DoLogicBegan(); }

void PlayerController::DoGameLock()
{
    ++_gameLockRef;
    if (!_isGameLock) {
        _isGameLock = true;
        Engine::Time::SetTimeScale(0.0f);
    }
}

void PlayerController::DoGameUnlock()
{
    --_gameLockRef;
    if (_gameLockRef <= 0 && _isGameLock) {
        _isGameLock = false;
        Engine::Time::SetTimeScale(1.0f);
    }
}
