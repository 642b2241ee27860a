/*
 * FixedUpdate counts down to a check that ends in a win, a loss or nothing yet. Either result
 * shows its image, plays its clip and sets _isShow, which stops further checks, so a win is
 * recorded once. Restart then leaves for the main scene and drops the timer and player managers
 * when a scene unloads.
 */
#include "battle/mission/script/MissionResult.h"

#include "account/MgrLog.h"
#include "battle/mission/MissionObject.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/boot/SceneSwitch.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/timer/global/GameTimer.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"

#include <memory>

QV_REGISTER_TYPE(MissionResult)
QV_REGISTER_METHODS(MissionResult, Restart)

namespace {
void Hide(Engine::CanvasGroup* group)
{
    if (group != nullptr) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}
void Show(Engine::CanvasGroup* group)
{
    if (group != nullptr) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}
} // namespace

void MissionResult::Awake()
{
    _isShow = false;
    Hide(_resultCanvas.get());
    Hide(winImage.get());
    Hide(loseImage.get());
    Game::MissionObject::DoAwake(winCondition);
}

void MissionResult::FixedUpdate()
{
    // The countdown starts at 0, so the first fixed step already checks; later checks are one
    // second apart in fixed time.
    _checkResultTimeTick -= Engine::Time::fixedDeltaTime();
    if (_checkResultTimeTick > 0.0f) {
        return;
    }
    _checkResultTimeTick = 1.0f;
    if (!_isShow) {
        _check();
    }
}

void MissionResult::_check()
{
    const PlayerController* squad = PlayerController::getInstance();
    // An absent squad controller is treated like an empty squad and leads to the loss branch.
    if (squad != nullptr && !squad->activePlayers.empty()) {
        const EnemyController* enemies = EnemyController::getInstance();
        const bool cleared = enemies == nullptr || enemies->enemyAmountLeft == 0;
        // With no enemy controller the room counts as cleared, but the win conditions must still
        // match. Without a win image no win is declared.
        if (!cleared || winImage.get() == nullptr || !Game::MissionObject::IsConditionMatch(winCondition)) {
            return;
        }
        _show(winImage.get(), winAudio.get());
        const Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
        Game::MgrLog::LogChapterRoomComplete(run.chapterId, run.missionCount, 0);
        Game::MgrChapter::getInstance()->SetChapterMissionComplete(run.chapterId, run.missionCount);
    } else {
        _show(loseImage.get(), loseAudio.get());
    }
    Show(_resultCanvas.get());
}

void MissionResult::_show(Engine::CanvasGroup* image, Engine::AudioClip* clip)
{
    Show(image);
    if (Engine::AudioSource* player = audioPlayer.get(); player != nullptr && clip != nullptr) {
        player->PlayOneShot(clip);
    }
    _isShow = true;
}

void MissionResult::Restart()
{
    // The handler needs its own id to unsubscribe, yet the id exists only once Add has returned.
    // The shared holder starts at 0, is filled by the assignment, and is read when the event
    // fires.
    auto subscription = std::make_shared<Engine::Event<Engine::Scene>::Id>(0);
    *subscription = Engine::SceneManager::sceneUnloaded().Add([subscription](Engine::Scene) {
        // Unsubscribes first, so later scene unloads do not destroy the managers again.
        Engine::SceneManager::sceneUnloaded().Remove(*subscription);
        ::GameTimer::destroyInstance();
        PlayerManager::destroyInstance();
        Engine::Debug::Log("global destroyed on scene unload");
    });
    // The switch comes after the subscription, so the unload it causes is caught.
    Game::SceneSwitch::TempDoSwitch(std::string("MainScene"));
}
