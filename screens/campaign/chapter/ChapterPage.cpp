/*
 * Keeps the page in step with the saved root data and takes the play button from squad to launch.
 * OnEnable listens for changes of that data, and _showChapter repaints from it and caches the
 * chapter's template, which the play button then uses. DoOpenChapter without arguments settles the
 * squad or hands over to the hero popup; the overload with a template checks, pays and launches.
 * Start looks for an interrupted run first, whose two answers are static and need no live page.
 */
#include "screens/campaign/chapter/ChapterPage.h"

#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrRootCtrl.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "engine/Log.h"
#include "framework/config/GameDate.h"
#include "framework/config/TextFormat.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageAlert.h"
#include "framework/ui/ViewStack.h"
#include "hero/roster/PlayerManager.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrHero.h"
#include "screens/campaign/chapter/ChapterHeroSelect.h"
#include "screens/campaign/chapter/ChapterNewGuide.h"
#include "screens/campaign/chapter/ChapterSelect.h"
#include "skill/global/BuffGlobalEffectMgr.h"

namespace Game {

QV_REGISTER_TYPE(ChapterPage)
QV_REGISTER_METHODS(ChapterPage, DoOpenChapterSelect)

// The play button calls the overload without arguments.
static const bool kPlayRegistered = [] {
    // DoOpenChapter is overloaded, so its bare name does not say which one is meant; the typed
    // member pointer picks the version without arguments.
    auto& info = const_cast<Engine::TypeInfo&>(ChapterPage::StaticType());
    constexpr void (ChapterPage::*play)() = &ChapterPage::DoOpenChapter;
    info.methods["DoOpenChapter"] = &Engine::Detail::InvokeMethod<ChapterPage, play>;
    return true;
}();

namespace {

// ---- Calls into the account, analytics, the buffs, the squad and the shared alert. Each one is
// made only here, so that the code behind them can be swapped in one place.

bool IsAcPointEnough(int need) { return MgrRoot::getInstance()->IsAcPointEnough(need); }
void CostAcPoint(int need) { MgrRoot::getInstance()->CostAcPoint(need); }
void LogAcPointConsume() { MgrLog::LogAcPointConsume(); }
void LogEnterChapter() { MgrLog::LogEnterChapter(); }
void DestroySquadManager() { PlayerManager::destroyInstance(); }
void ShowContinueAlert(const MgrChapter::ChapterPauseData& data)
{
    // Both answers capture the snapshot by value, because the one in Start is a local that is gone
    // once Start returns.
    StageAlert::internalShow("ContinueTitle", "ContinueDesc", "ContinueOk", "ContinueCancel", true, true, false,
        [data] { ChapterPage::ContinueChapterPause(data); }, [data] { ChapterPage::AbandonChapterPause(data); });
}

// ---- End of the outside calls.

} // namespace

void ChapterPage::Start()
{
    // The new-chapter popup is considered only when no run was interrupted, so it never competes
    // with the continue alert.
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

void ChapterPage::OnEnable()
{
    // The callback resolves the ref on each call, so a change reported after the page is gone does
    // nothing.
    Engine::Ref<ChapterPage> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrRoot::DataSaveTag, [self] {
        if (ChapterPage* page = self.get()) {
            page->_showChapter();
        }
    });
    // Changes made while the page was disabled were not heard, so it is painted once right away.
    _showChapter();
}

void ChapterPage::OnDisable() { MgrData::getInstance()->RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _listener); }

void ChapterPage::_showChapter()
{
    DataRoot* root = MgrRoot::getInstance()->dataRoot;
    if (root->selectChapterId == 0) {
        // Read as chapter 1; nothing to save.
        root->selectChapterId = 1;
    }
    const int chapterId = root->selectChapterId;
    MgrChapter* chapters = MgrChapter::getInstance();
    _chapterData = chapters->GetChapterData(chapterId);
    _chapterTmpl = chapters->GetChapterTemplate(chapterId);
    Utility::GameUI::SetSprite(imgIcon.get(), Utility::TextFormat::Format("MainScene/Chapter/{0}", {chapterId}));
    // Without a template the texts stay as they were, and the play button does nothing because it
    // tests the same cached pointer.
    if (_chapterTmpl != nullptr) {
        Utility::GameUI::SetText(txtName.get(), _chapterTmpl->name);
        // A chapter without data counts as 0 completed stages.
        Utility::GameUI::SetText(txtMission.get(), std::nullopt,
            _chapterData != nullptr ? _chapterData->missionCompleteAmount : 0, _chapterTmpl->stageCount());
        Utility::GameUI::SetText(txtCost.get(), std::nullopt, _chapterTmpl->needAcPoint);
    }
    if (ChapterStar* stars = chapterStar.get()) {
        stars->DoChapterStarShow(chapterId);
    }
}

void ChapterPage::DoOpenChapter()
{
    if (_chapterTmpl == nullptr) {
        return;
    }
    MgrPlayer* players = MgrPlayer::getInstance();
    const int heroIdMax = MgrHero::getInstance()->heroIdMax();
    std::vector<int32_t> owned;
    // Owning a hero means having player data for its id. Probing the ids from 1 up leaves the list
    // in ascending order.
    for (int id = 1; id <= heroIdMax; ++id) {
        if (players->GetPlayerData(id) != nullptr) {
            owned.push_back(id);
        }
    }
    // A reference to the player's own list, so the writes below change the saved squad directly.
    // With five slots, six owned heroes open the popup, while owned heroes 2, 5 and 7 fill the
    // slots as 2, 5, 7, 0, 0.
    std::vector<int32_t>& selected = players->GetSelectHeroIds();
    if (owned.size() > selected.size()) {
        ChapterHeroSelect::DoShow(heroSelectPrefab.get(), _chapterTmpl, this);
        return;
    }
    // Few enough heroes: every run takes them all, whatever was picked before.
    for (size_t i = 0; i < selected.size(); ++i) {
        selected[i] = i < owned.size() ? owned[i] : 0;
    }
    // The list was changed in place, so the save data has to be told.
    MgrData::getInstance()->SetDirty(MgrPlayer::DataSaveTag);
    DoOpenChapter(*_chapterTmpl);
}

void ChapterPage::DoOpenChapter(const MgrChapter::ChapterTemplate& chapterTmpl)
{
    // A second press before the scene changes would pay and launch again.
    if (_launching || !MgrRootCtrl::CanOpenChapter(chapterTmpl)) {
        return;
    }
    // Tested before _launching is set, so a press without enough points leaves the button usable
    // for another try.
    if (!IsAcPointEnough(chapterTmpl.needAcPoint)) {
        if (CurrencyAcPoint* counter = acPoint.get()) {
            counter->OnClickAcPoint();
        }
        return;
    }
    // Set ahead of the payment and the scene change, so that a further call stops at the first
    // check.
    _launching = true;
    CostAcPoint(chapterTmpl.needAcPoint);
    LogAcPointConsume();
    LogEnterChapter();
    MgrRootCtrl::OpenChapter(chapterTmpl.chapterId);
}

// Does nothing without a view stack or a prefab.
void ChapterPage::DoOpenChapterSelect()
{
    if (ViewStack* stack = ViewStack::getInstance(); stack != nullptr && chapterSelectPrefab.get() != nullptr) {
        stack->PushSecondaryView(ChapterSelect::ViewName, chapterSelectPrefab.get(), nullptr);
    }
}

void ChapterPage::ContinueChapterPause(const MgrChapter::ChapterPauseData& data) { MgrRootCtrl::ReOpenChapter(data); }

void ChapterPage::AbandonChapterPause(const MgrChapter::ChapterPauseData& data)
{
    // The result has to stand before DoLogChapterGameEnd runs, so that the run is reported as
    // aborted.
    MgrChapter::ChapterResultValue = MgrChapter::ChapterResult_Abort;
    DestroySquadManager();
    // The run state holds the interrupted run, so that its end report describes it.
    MgrChapter::ApplyChapterPauseData(data);
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    // The play time stands as saved at its last room: the tick is not part of the snapshot.
    g->gameTimeTick = Utility::GameDate::GetUnixTime();
    // The report comes after the snapshot is applied and before any of the run state below is
    // emptied; moved further down, it would describe a run already cleared.
    MgrChapter::DoLogChapterGameEnd();
    MgrChapter::ClearChapterPauseData();
    // Loot never granted must not be spent out of battle.
    g->lootDrops.clear();
    ExtraDropMgr::InitGameLootDrop();
    g->diamondUsed = 0;
    // Applying the snapshot filled the run state only for the report. What is left of it goes
    // here, so that the next run does not start with missions, buffs or room parameters of this
    // one.
    MissionAwakeParam::getInstance()->Clear();
    Mission::MissionManager::getInstance()->Clear();
    Skill::BuffGlobalEffectMgr::ClearRunGlobals();
    GameGlobalParam* global = GameGlobalParam::getInstance();
    global->ReplaceActiveRoomParams(nullptr);
    global->ClearDeactiveRoomParams();
}

} // namespace Game
