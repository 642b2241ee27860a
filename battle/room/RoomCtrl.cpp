/*
 * Takes a room from set-up to the opening of its exit and hands over to the next. DoAwake finds
 * the room's parameter set and marks rooms already passed; Start activates the current room and
 * puts it and the later ones on a repeating check. _roomCheck does the work in steps, returning
 * true to be called again and false once the exit is open. The shared roomCount names the current
 * room and decides which of these paths a room takes.
 */
#include "battle/room/RoomCtrl.h"

#include "account/MgrLog.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionObject.h"
#include "battle/room/RoomParam.h"
#include "battle/solo/RoomSoloStage.h"
#include "battle/stage/RoomScene.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Log.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(RoomCtrl)

void RoomCtrl::DoAwake()
{
    isRoomActive = false;
    isRoomDrop = false;
    MissionObject::DoAwake(inDoorClose);
    GameGlobalParam* global = GameGlobalParam::getInstance();
    // A stored set is preferred, then the active one if it carries this room's number; only a room
    // with neither starts empty. Values from an earlier activation thus survive.
    if (std::shared_ptr<RoomParam> cached = global->GetDeactiveRoomParams(roomSeqId)) {
        _rParam = std::move(cached);
    } else if (global->roomParams && global->roomParams->roomSeqId == roomSeqId) {
        _rParam = global->roomParams;
    } else {
        _rParam = std::make_shared<RoomParam>();
        _rParam->roomSeqId = roomSeqId;
        _rParam->outDoorOpen = false;
    }
    // With roomCount 3, rooms 1 and 2 count as passed, while room 3 stays inactive here and is
    // activated in Start.
    if (roomSeqId < GameLogicGlobal::getInstance()->roomCount) {
        // Passed before the run was interrupted: no drops again, the door as it was left.
        isRoomActive = true;
        isRoomDrop = true;
        if (RoomDoor* door = outDoor.get(); door != nullptr && _rParam->outDoorOpen) {
            door->SetDoorOpen();
        }
    }
}

void RoomCtrl::Start()
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    if (!isRoomActive && roomSeqId == g->roomCount) {
        if (g->roomCount == 1) {
            // A fresh stage: sets of the previous stage's rooms go.
            GameGlobalParam::getInstance()->ClearDeactiveRoomParams();
        }
        DoRoomActive();
    }
    // A passed room gets no timer. The current room goes on, since DoRoomActive has just made
    // roomCount equal to its number; later rooms poll idly until they are activated.
    if (roomSeqId < g->roomCount) {
        return;
    }
    const Engine::Ref<RoomCtrl> self(this);
    _checking = true;
    g->timer.AddConstTimer(g->timeCount, GameLogicGlobal::MissionCheckTime,
        [self](int) {
            RoomCtrl* room = self.get();
            return room != nullptr && room->_roomCheck();
        },
        true);
}

void RoomCtrl::DoRoomActive()
{
    isRoomActive = true;
    isRoomDrop = false;
    GameGlobalParam::getInstance()->ReplaceActiveRoomParams(_rParam);
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    g->roomCount = roomSeqId;
    Engine::Debug::Log("Room " + std::to_string(roomSeqId) + " active");
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->ClearPlayerHurtCount();
    }
    // A solo trial's rooms are no rooms of the chapter.
    if (!RoomSoloStage::IsSoloScene()) {
        // roomCount is already this room's number, so minus 1 reports the room just finished; room
        // 1 reports 0.
        MgrLog::LogChapterRoomComplete(g->chapterId, g->missionCount - 1, g->roomCount - 1);
    }
    const int now = Utility::GameDate::GetUnixTime();
    // Adds only the time since the last tick, then moves the tick: from 1000 to 1060 adds 60.
    // Without the move, the next activation would count those seconds again.
    g->gameTimeCount = Utility::WrapAdd(g->gameTimeCount, Utility::WrapSub(now, g->gameTimeTick));
    g->gameTimeTick = now;
    // Last, so that the snapshot is written after the counters and the active set have changed.
    MgrChapter::SaveChapterPauseData();
}

void RoomCtrl::DoRoomDrop()
{
    if (isRoomDrop) {
        return;
    }
    // Set before the drop, as _roomCheck calls this again on each pass while it waits for drops or
    // the lock.
    isRoomDrop = true;
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, roomSeqId);
    drops.DoDrop();
}

bool RoomCtrl::_roomCheck()
{
    if (!isRoomActive) {
        return true;
    }
    RoomCtrl* previous = prevRoom.get();
    RoomDoor* behind = previous != nullptr ? previous->outDoor.get() : nullptr;
    // The list must be present and non-empty, because an empty one would count as matched and shut
    // the door at once. This step does not depend on the room being cleared.
    if (behind != nullptr && behind->isDoorOpen && inDoorClose && !inDoorClose->empty() &&
        MissionObject::IsConditionMatch(inDoorClose)) {
        behind->DoDoorClose();
        previous->_rParam->outDoorOpen = false;
    }
    RoomDoor* door = outDoor.get();
    if (door == nullptr || !MissionObject::IsConditionMatch(door->openConditions)) {
        return true;
    }
    // Both tests are needed: between two waves no enemy may be active although more are still to
    // spawn.
    if (const RoomEnemyCtrl* enemies = enemyCtrl.get(); enemies != nullptr && !enemies->IsSpawnComplete()) {
        return true;
    }
    if (const EnemyController* registry = EnemyController::getInstance();
        registry != nullptr && registry->enemyAmountActive() != 0) {
        return true;
    }
    DoRoomDrop();
    const PlayerController* squad = PlayerController::getInstance();
    if (GameGlobalParam::getInstance()->IsRoomWaitDrop() || (squad != nullptr && squad->IsGameLocked())) {
        return true;
    }
    door->DoDoorOpen();
    _rParam->outDoorOpen = true;
    // Logged before the next room is activated, because that resets the hurt count and moves
    // roomCount on.
    const GameLogicGlobal* g = GameLogicGlobal::getInstance();
    const RoomScene* scene = RoomScene::getInstance();
    if (!RoomSoloStage::IsSoloScene()) {
        MgrLog::LogChapterRoomHurt(scene ? scene->GetRoomPrefabName(g->roomCount) : std::string(),
            scene ? scene->GetMonsterPrefabName(g->roomCount) : std::string(),
            squad ? squad->GetPlayerHurtCount() : 0);
    }
    if (RoomCtrl* next = nextRoom.get()) {
        next->DoRoomActive();
    }
    _checking = false;
    return false;
}

} // namespace Game
