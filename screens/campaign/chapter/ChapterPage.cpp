#include "screens/campaign/chapter/ChapterPage.h"

#include "account/MgrLog.h"
#include "account/MgrRoot.h"
#include "account/MgrRootCtrl.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "engine/Log.h"
#include "framework/config/GameDate.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/StageAlert.h"
#include "hero/roster/PlayerManager.h"
#include "progression/ExtraDropMgr.h"
#include "screens/campaign/chapter/ChapterNewGuide.h"
#include "skill/global/BuffGlobalEffectMgr.h"
#include "skill/global/BuffGlobalValueMgr.h"

namespace Game {

QV_REGISTER_TYPE(ChapterPage)

namespace {

// ---- Calls into the account, analytics, the buffs, the squad and the shared alert. Each one is
// made only here, so that the code behind them can be swapped in one place.

bool IsAcPointEnough(int need) { return MgrRoot::getInstance()->IsAcPointEnough(need); }
void CostAcPoint(int need) { MgrRoot::getInstance()->CostAcPoint(need); }
void OpenAcPointPurchase() {}
void LogAcPointConsume() { MgrLog::LogAcPointConsume(); }
void LogEnterChapter() { MgrLog::LogEnterChapter(); }
void DestroySquadManager() { PlayerManager::destroyInstance(); }
void ClearGlobalBuffs()
{
    Skill::BuffGlobalValueMgr::getInstance()->Clear();
    Skill::BuffGlobalEffectMgr::getInstance()->Clear();
}
void ShowContinueAlert(const MgrChapter::ChapterPauseData& data)
{
    StageAlert::internalShow("ContinueTitle", "ContinueDesc", "ContinueOk", "ContinueCancel", true, true, false,
        [data] { ChapterPage::ContinueChapterPause(data); }, [data] { ChapterPage::AbandonChapterPause(data); });
}

// ---- End of the outside calls.

} // namespace

void ChapterPage::Start()
{
    const std::optional<MgrChapter::ChapterPauseData> pause = MgrChapter::LoadChapterPauseData();
    if (!pause.has_value()) {
        ChapterNewGuide::CheckGuideNewChapter(chapterNewGuidePrefab.get());
        return;
    }
    if (MgrChapter::getInstance()->GetChapterTemplate(pause->chapterId) == nullptr) {
        Engine::Debug::LogError("ChapterTemplate " + std::to_string(pause->chapterId) + " not exist");
        return;
    }
    ShowContinueAlert(*pause);
}

void ChapterPage::DoOpenChapter(const MgrChapter::ChapterTemplate& chapterTmpl)
{
    if (!IsAcPointEnough(chapterTmpl.needAcPoint)) {
        OpenAcPointPurchase();
        return;
    }
    CostAcPoint(chapterTmpl.needAcPoint);
    LogAcPointConsume();
    LogEnterChapter();
    MgrRootCtrl::OpenChapter(chapterTmpl.chapterId);
}

void ChapterPage::ContinueChapterPause(const MgrChapter::ChapterPauseData& data) { MgrRootCtrl::ReOpenChapter(data); }

void ChapterPage::AbandonChapterPause(const MgrChapter::ChapterPauseData& data)
{
    MgrChapter::ChapterResultValue = MgrChapter::ChapterResult_Abort;
    DestroySquadManager();
    // The run state holds the interrupted run, so that its end report describes it.
    MgrChapter::ApplyChapterPauseData(data);
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    // The play time stands as saved at its last room: the tick is not part of the snapshot.
    g->gameTimeTick = Utility::GameDate::GetUnixTime();
    MgrChapter::DoLogChapterGameEnd();
    MgrChapter::ClearChapterPauseData();
    // Loot never granted must not be spent out of battle.
    g->lootDrops.clear();
    ExtraDropMgr::InitGameLootDrop();
    g->diamondUsed = 0;
    MissionAwakeParam::getInstance()->Clear();
    Mission::MissionManager::getInstance()->Clear();
    ClearGlobalBuffs();
    GameGlobalParam* global = GameGlobalParam::getInstance();
    global->ReplaceActiveRoomParams(nullptr);
    global->ClearDeactiveRoomParams();
}

} // namespace Game
