/*
 * Runs a solo fight on top of the room scene: waking publishes the trial's stage path and raises a
 * static flag that RoomScene's set-up reads. Start then arms a timer that polls OnStageCheck, and
 * the first verdict ends the fight and opens the end panel. Awake has to run before RoomScene's,
 * since that set-up takes the path as it wakes.
 */
#include "battle/solo/RoomSoloStage.h"

#include "battle/stage/RoomScene.h"
#include "battle/wave/RoomEnemyCtrl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(RoomSoloStage)

void RoomSoloStage::Awake()
{
    _soloSceneUp = true;
    RoomScene::RoomSceneConfigPath = configPath;
    if (MainCanvas::getInstance() == nullptr) {
        gameObject()->AddComponent<MainCanvas>();
    }
    if (Engine::RectTransform* panel = endPanel.get()) {
        panel->gameObject()->SetActive(false);
    }
}

void RoomSoloStage::Start()
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    // The tick holds a Ref and looks it up again, so one that finds no stage left answers false
    // instead of touching it.
    const Engine::Ref<RoomSoloStage> self(this);
    g->timer.AddConstTimer(g->timeCount, CheckInterval,
        [self](int) {
            RoomSoloStage* check = self.get();
            return check != nullptr && check->OnStageCheck();
        },
        true);
}

void RoomSoloStage::OnDestroy() { _soloSceneUp = false; }

bool RoomSoloStage::OnStageCheck()
{
    if (_isOver) {
        return false;
    }
    const PlayerController* squad = PlayerController::getInstance();
    // Loss is tested before victory: when the last hero and the last enemy fall within one
    // interval, the trial is lost. A missing controller is no loss.
    if (squad != nullptr && squad->activePlayers.empty()) {
        _end(false);
        return false;
    }
    // Won once the trial's enemies have all come and gone; before they are counted it goes on.
    const EnemyController* enemies = EnemyController::getInstance();
    if (enemies == nullptr || enemies->enemyAmountTotal <= 0 || enemies->enemyAmountLeft > 0 ||
        enemies->enemyAmountActive() > 0) {
        return true;
    }
    // Zero counters are not enough; the current room must also have finished spawning.
    const RoomScene* scene = RoomScene::getInstance();
    const RoomEnemyCtrl* room = scene != nullptr ? scene->GetMonsterCtrl(GameLogicGlobal::getInstance()->roomCount) : nullptr;
    if (room == nullptr || !room->IsSpawnComplete()) {
        return true;
    }
    _end(true);
    return false;
}

void RoomSoloStage::_end(bool won)
{
    _isOver = true;
    Engine::Debug::Log(std::string("RoomSoloStage trial ") + (won ? "won" : "lost"));
    if (Engine::RectTransform* panel = endPanel.get()) {
        panel->gameObject()->SetActive(true);
        MainCanvas::OnObjectDirty();
    }
    Utility::GameUI::SetText(txtResult.get(), won ? winKey : loseKey);
}

} // namespace Game
