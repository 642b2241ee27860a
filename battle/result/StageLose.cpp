/*
 * Awake fills the texts, registers the view's animation events and logs the death; Start then
 * completes the chapter and adds its experience. DoClose is ignored until the "DoAppear" event has
 * set _isCanClose through the pointer given to RegisterEvents.
 */
#include "battle/result/StageLose.h"

#include "account/MgrLog.h"
#include "battle/result/StageResultShared.h"
#include "battle/stage/RoomScene.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrChapter.h"

namespace Game {

QV_REGISTER_TYPE(StageLose)
QV_REGISTER_METHODS(StageLose, DoClose)

void StageLose::Awake()
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    StageResultShared::OpenView(ViewName);
    _isCanClose = false;
    Utility::GameUI::SetText(txtChapter.get(), std::nullopt, g.chapterId);
    Utility::GameUI::SetText(txtStage.get(), std::nullopt, g.missionCount);
    StageResultShared::ShowWinPercent(txtCheat.get());
    // The stage of the fall is left out here too: falling in stage 9 counts 8, a new best over 7
    // but not over 8.
    StageResultShared::ShowNewBest(gameObject(), ndNewBest.get() != nullptr ? ndNewBest->gameObject() : nullptr,
        g.bestMissionComplete < g.missionCount - 1);
    StageResultShared::RegisterEvents(
        gameObject(), levelShower.get(), stageLoot.get(), "StageLoseAppear", &_isCanClose, nullptr);
    // The scene may be absent, in which case empty room and monster names are logged.
    const RoomScene* scene = RoomScene::getInstance();
    MgrLog::LogDeathChapterStage(g.chapterId, g.missionCount, scene != nullptr ? scene->GetRoomPrefabName(g.roomCount) : "",
        scene != nullptr ? scene->GetMonsterPrefabName(g.roomCount) : "");
}

void StageLose::Start()
{
    // The experience call clamps at 0, so a missionCount of 0 does not pass -1.
    MgrChapter::ChapterComplete();
    // The stage in which the squad fell does not count.
    MgrChapter::ChapterCompleteAddExp(std::max(0, GameLogicGlobal::getInstance()->missionCount - 1));
}

void StageLose::DoClose()
{
    if (!_isCanClose) {
        return;
    }
    StageResultShared::CloseView(ViewName);
}

} // namespace Game
