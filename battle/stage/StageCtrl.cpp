/*
 * Runs the stage's end check on a repeating logic timer until the stage is won or lost. Awake
 * prepares the win conditions and operations that OnStageCheck later uses. Each check returns true
 * to be called again or settles the result and returns false. A view that is still open holds back
 * every decision, because _showView is tested first. The result goes out through
 * MgrChapter::ChapterResultValue.
 */
#include "battle/stage/StageCtrl.h"

#include "account/MgrLog.h"
#include "battle/mission/MissionObject.h"
#include "battle/stage/RoomScene.h"
#include "battle/wave/RoomEnemyCtrl.h"
#include "engine/Log.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "progression/MgrChapterStar.h"

namespace Game {

QV_REGISTER_TYPE(StageCtrl)

void StageCtrl::Awake()
{
    MissionObject::DoAwake(winCondition);
    MissionObject::DoAwake(winOperation);
    if (MainCanvas::getInstance() == nullptr) {
        gameObject()->AddComponent<MainCanvas>();
    }
}

void StageCtrl::Start()
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    // Once the component is gone this yields null, and the callback returns false, which ends the
    // timer.
    const Engine::Ref<StageCtrl> self(this);
    _timer = g->timer.AddConstTimer(g->timeCount, CheckInterval,
        [self](int) {
            StageCtrl* check = self.get();
            return check != nullptr && check->OnStageCheck();
        },
        true);
}

Engine::GameObject* StageCtrl::_createView(const Engine::GameObject* prefab)
{
    if (prefab == nullptr) {
        Engine::Debug::LogError("StageCtrl view template missing");
        return nullptr;
    }
    Engine::GameObject* view = MainCanvas::GameInstantiate(prefab, transform());
    _showView = view;
    return view;
}

bool StageCtrl::OnStageCheck()
{
    if (_showView.get() != nullptr) {
        return true;
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const PlayerController* squad = PlayerController::getInstance();
    if (squad != nullptr && squad->activePlayers.empty()) {
        // Showing the offer does not raise the count here: if the view closes with the squad still
        // down and the count still 0, the next check offers again.
        if (g.reviveCount > 0) {
            Engine::Debug::Log("StageCtrl lose at stage " + std::to_string(g.missionCount) + " room " +
                std::to_string(g.roomCount));
            MgrChapter::ChapterResultValue = MgrChapter::ChapterResult_Lose;
            _createView(losePrefab.get());
            return false;
        }
        Engine::Debug::Log("StageCtrl squad down, revive offered");
        // Without its template the revive counts as refused, so the next check loses.
        if (_createView(revivePrefab.get()) == nullptr) {
            g.reviveCount += 1;
        }
        return true;
    }
    const EnemyController* enemies = EnemyController::getInstance();
    // A missing enemy controller counts as no enemies, so the win then rests on the conditions and
    // the spawn test below.
    if ((enemies != nullptr && enemies->enemyAmountActive() > 0) || !MissionObject::IsConditionMatch(winCondition)) {
        return true;
    }
    // The last room's spawners release after the room turns active: no win before its boss came.
    const RoomScene* scene = RoomScene::getInstance();
    if (const RoomEnemyCtrl* room = scene != nullptr ? scene->GetMonsterCtrl(g.roomCount) : nullptr;
        room != nullptr && !room->IsSpawnComplete()) {
        return true;
    }
    Engine::Debug::Log("StageCtrl win at stage " + std::to_string(g.missionCount));
    MgrLog::LogChapterRoomComplete(g.chapterId, g.missionCount, 0);
    MgrChapter::ChapterResultValue = MgrChapter::ChapterResult_Win;
    MgrChapterStar::getInstance()->OnChapterWin();
    // The guide chapter is completed at once and shows no win view; other chapters get the view
    // and are not marked complete here.
    if (g.chapterId == MgrChapter::GuideChapterId) {
        MgrChapter::ChapterComplete();
        MgrChapter::getInstance()->SetChapterMissionComplete(g.chapterId, g.missionCount);
    } else {
        _createView(winPrefab.get());
    }
    // Runs for both branches, and also when the win template is missing, since the view is not
    // needed for it.
    MissionObject::DoOperation(winOperation);
    return false;
}

} // namespace Game
