/*
 * Waits for the parameter, makes one join attempt, and destroys its own object on the following
 * Update. The hero is a separate object reference. The join initializes the body, then adds the
 * hero's record to the roster, then puts the object in the active squad.
 */
#include "battle/mission/script/MissionJoin.h"

#include "battle/mission/MissionManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"

namespace Mission {

QV_REGISTER_TYPE(MissionJoin)

void MissionJoin::Update()
{
    if (triggered) {
        Engine::Destroy(gameObject());
        return;
    }
    if (MissionManager::getInstance()->GetMissionParam(joinMissionParam) != joinMissionParamValue) {
        return;
    }
    if (Engine::GameObject* hero = playerObject.get()) {
        _join(*hero);
    }
    // Set even when the hero is gone or _join turned it down, so there is no retry and the warning
    // is not logged every frame.
    triggered = true;
}

void MissionJoin::_join(Engine::GameObject& hero) const
{
    Game::PlayerCtrl* body = hero.GetComponent<Game::PlayerCtrl>();
    if (body == nullptr) {
        return;
    }
    // Without its battle record the hero could not fight or be hit: it stays out of the squad.
    if (body->logic.info == nullptr) {
        Engine::Debug::LogWarning("MissionJoin " + hero.name() + " has no hero record, not joined");
        return;
    }
    body->Initialize();
    PlayerManager::getInstance()->AddPlayer(body->logic.info);
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->PlayerJoin(&hero, false);
    }
    Engine::Debug::Log("MissionJoin hero " + std::to_string(body->logic.info->tmplId) + " joins");
}

} // namespace Mission
