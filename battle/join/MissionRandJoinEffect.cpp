/*
 * Plays one of three effects for the hero a MissionRandJoin holds: absent from the roster, already
 * fighting, or neither. Roster and squad are read at the moment of the trigger, so the order
 * against the joiner's own trigger matters: once _doPlayerJoin has added the hero, it no longer
 * counts as absent.
 */
#include "battle/join/MissionRandJoinEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(MissionRandJoinEffect)

void MissionRandJoinEffect::_play(std::optional<GameEffect>& effect, const Engine::Transform& at, const char* what, int heroId)
{
    if (!effect) {
        return;
    }
    Engine::Debug::Log("MissionRandJoinEffect plays the " + std::string(what) + " effect of hero " + std::to_string(heroId));
    if (Engine::GameObject* made = effect->CreateEffect()) {
        // The offset is added unrotated, so it doesn't turn with the target.
        made->transform()->SetPosition(at.position() + effectPositionDelta);
        made->transform()->SetRotation(at.rotation());
    }
}

void MissionRandJoinEffect::OnTriggered()
{
    MissionObject::OnTriggered();
    const MissionRandJoin* joiner = randJoiner.get();
    const int id = joiner != nullptr ? joiner->GetJoinPlayerId() : 0;
    // Guards more than the id: from here on joiner is known to be non-null and id - 1 is a valid
    // start for the slot lookup.
    if (id < 1) {
        Engine::Debug::Log("MissionRandJoinEffect joinPlayerId = " + std::to_string(id) + " skip");
        return;
    }
    const PlayerManager::Players& roster = PlayerManager::getInstance()->GetPlayers();
    if (static_cast<size_t>(id) > roster.size() || roster[static_cast<size_t>(id) - 1] == nullptr) {
        _play(unlockEffect, *joiner->transform(), "unlock", id);
        return;
    }
    if (const PlayerController* squad = PlayerController::getInstance()) {
        for (const Engine::Ref<Engine::GameObject>& ref : squad->activePlayers) {
            const Engine::GameObject* hero = ref.get();
            const PlayerCtrl* body = hero != nullptr ? hero->GetComponent<PlayerCtrl>() : nullptr;
            if (body != nullptr && body->logic.info != nullptr && body->logic.info->tmplId == id) {
                _play(newSkillEffect, *hero->transform(), "new skill", id);
                return;
            }
        }
    }
    // In the run but not fighting, so there is no active body to place the effect at; the joiner's
    // own position serves.
    _play(joinEffect, *joiner->transform(), "join", id);
}

} // namespace Game
