/*
 * Runs the loop between the main page and a chapter. Awake readies the account and then either
 * instantiates the page or hands over to OpenChapter or ReOpenChapter. Both rebuild the run state
 * held in shared singletons, go through _prepareChapterRun, and call _bringUpChapter last, so that
 * the state is in place before the chapter's scene appears. CloseChapter loads the main scene
 * again, which starts the loop over with a new Awake. The registered global views sit in a static
 * map that outlives each of these scene changes.
 */
#include "account/MgrRootCtrl.h"

#include "framework/ui/ViewStack.h"

#include "account/MgrLog.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "battle/mission/MissionManager.h"
#include "battle/stage/RoomScene.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "framework/config/GameDate.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/core/QvMain.h"
#include "framework/boot/SceneService.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "progression/ExtraDropMgr.h"
#include "progression/ForceStageDropMgr.h"
#include "progression/MgrTechnology.h"
#include "skill/global/BuffGlobalEffectMgr.h"

#include <memory>

namespace Game {

QV_REGISTER_TYPE(MgrRootCtrl)

namespace {

// ---- Calls into the account, analytics, the buffs, the squad and the technologies. Each one is
// made only here, so that the managers behind them can be swapped in one place.

void SetGreyMaterial(Engine::Material* material) { Utility::GameUI::greyMaterial = material; }
void ClearDelayShow() { MgrRoot::getInstance()->ClearDelayShow(); }
// Sets (not adds) the first stock when the account was never created; true when it did.
bool GrantFirstRunStock(int now, int acPoint, int coin)
{
    DataRoot* data = MgrRoot::getInstance()->dataRoot;
    // A createTime of 0 marks an account that was never created. Writing it below makes each later
    // entry return here, so the stock is granted once and never resets a balance the player has
    // earned.
    if (data->createTime != 0) {
        return false;
    }
    data->createTime = now;
    data->acPoint = acPoint;
    // Regeneration counts whole periods from acPointTime, so it starts at the moment of creation;
    // an earlier start would credit action points for time before the account existed.
    data->acPointTime = data->createTime;
    data->coin = coin;
    MgrRoot::SetDirty();
    return true;
}
bool IsFuncOpened(int funcId) { return MgrRoot::getInstance()->IsFuncOpend(funcId); }
void LogLoginCurrency() { MgrLog::LogLoginCurrency(); }
void LogEnterChapter() { MgrLog::LogEnterChapter(); }
// Destroys the squad manager (ending its heroes' buffs), clears the global values they leave, and,
// when `gather`, builds the next one with the team.
void RebuildSquadManager(bool gather)
{
    PlayerManager::destroyInstance();
    Skill::BuffGlobalEffectMgr::ClearRunGlobals();
    if (gather) {
        PlayerManager::getInstance()->GatherPlayers();
    }
}
void AddTechnologySkills() { MgrTechnology::getInstance()->ActiveTechnologySkill(); }
void AddOutOfBattleStarSkills() { PlayerInfo::CaculateOutofBattleHeroStarSkill(); }

// ---- End of the outside calls.

std::string Num(int value) { return std::to_string(value); }

} // namespace

void MgrRootCtrl::Awake() { _enterMainScene(); }

void MgrRootCtrl::_enterMainScene()
{
    // The returned pointer is dropped on purpose: the call is made for getInstance() itself, ahead
    // of everything else on this path.
    GameLogicGlobal::getInstance();
    SetGreyMaterial(greyMaterial.get());
    MgrServer* server = MgrServer::getInstance();
    const bool hasLogin = server->HasLogin();
    Engine::Debug::Log(std::string("MgrRootCtrl login ") + (hasLogin ? "True" : "False"));
    if (!hasLogin) {
        // Nothing here waits for the login. The steps below go on at once with the account data
        // already in memory, whatever the result turns out to be.
        StartCoroutine(_login());
    }
    // Amounts still held back for reward animations are released, so the balances shown on entry
    // match the real ones.
    ClearDelayShow();
    if (GrantFirstRunStock(Utility::GameDate::GetUnixTime(), FirstAcPoint, FirstCoin)) {
        Engine::Debug::Log("first run stock");
    }
    // Comes after the grant, so a new account is logged with its first stock already in place.
    LogLoginCurrency();

    MgrChapter* chapters = MgrChapter::getInstance();
    const int guideFuncId = chapters->guideChapterCompleteFuncId();
    // An id of 0 or below means no function gates the main page, so the page opens without asking
    // the account. With a positive id, the page waits until that function is opened.
    if (guideFuncId <= 0 || IsFuncOpened(guideFuncId)) {
        if (const Engine::GameObject* page = mainView.get()) {
            // The page is the view stack's main view: secondary views cover it.
            ViewStack* stack = ViewStack::getInstance();
            Engine::Transform* parent = stack != nullptr ? stack->mainView.get() : nullptr;
            _mainView = MainCanvas::GameInstantiate(page, parent);
            _mainView->SetName(page->name());
        } else {
            Engine::Debug::LogError("MgrRootCtrl has no mainView");
        }
        return;
    }
    // The tutorial is neither paid for nor left: resume its run, or start it afresh.
    const std::optional<MgrChapter::ChapterPauseData> pause = MgrChapter::LoadChapterPauseData();
    // A snapshot of any other chapter is not resumed here; the tutorial then starts afresh below.
    if (pause.has_value() && pause->chapterId == MgrChapter::GuideChapterId) {
        ReOpenChapter(*pause);
        return;
    }
    LogEnterChapter();
    OpenChapter(MgrChapter::GuideChapterId);
}

Engine::Routine MgrRootCtrl::_login()
{
    // A routine of this component: once the main scene is gone, nobody hears the result.
    const Engine::Task<> login = MgrServer::getInstance()->DoLogin();
    // The lambda holds its own copy of the task handle, so the condition can be polled for as long
    // as the routine is suspended. Completion only says that the attempt has ended, which is why
    // HasLogin is asked again afterwards.
    const Engine::WaitUntil done{[login] { return login.IsCompleted(); }};
    co_await done;
    Engine::Debug::Log(std::string("login result ") + (MgrServer::getInstance()->HasLogin() ? "True" : "False"));
}

bool MgrRootCtrl::CanOpenChapter(const MgrChapter::ChapterTemplate& tmpl)
{
    // OpenChapter takes stages.front() without a further check, which would be undefined on an
    // empty list.
    if (tmpl.stages.empty()) {
        Engine::Debug::LogError("ChapterTemplate " + Num(tmpl.chapterId) + " has no stages");
        return false;
    }
    // The same choice as _bringUpChapter: the scene template, else the scene by name.
    if (!tmpl.scenePrefab.empty() && Engine::Resources::LoadTemplate(tmpl.scenePrefab) != nullptr) {
        return true;
    }
    if (!Engine::SceneManager::Exists(tmpl.sceneName)) {
        Engine::Debug::LogError("ChapterTemplate " + Num(tmpl.chapterId) + " scene " + tmpl.sceneName + " not exist");
        return false;
    }
    return true;
}

// Both checks come before anything is changed, so an unknown or unopenable chapter leaves the
// current run state and squad as they were.
void MgrRootCtrl::OpenChapter(int chapterId)
{
    const MgrChapter::ChapterTemplate* tmpl = MgrChapter::getInstance()->GetChapterTemplate(chapterId);
    if (tmpl == nullptr) {
        Engine::Debug::LogError("ChapterTemplate " + Num(chapterId) + " not exist");
        return;
    }
    if (!CanOpenChapter(*tmpl)) {
        return;
    }
    Engine::Debug::Log("OpenChapter " + Num(chapterId));
    const MgrChapter::ChapterData* data = MgrChapter::getInstance()->GetChapterData(chapterId);
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    g->timer.ClearAll();
    RebuildSquadManager(true);
    // A fresh run begins at the first stage even if the chapter's record holds, say, 3 completed
    // missions; that count goes to ResetRunState and does not pick the stage.
    RoomScene::RoomSceneConfigPath = tmpl->stages.front().configPath;

    // A chapter without a record yet has null data and counts as 0 completed missions.
    g->ResetRunState(chapterId, data ? data->missionCompleteAmount : 0);
    Mission::MissionManager::getInstance()->Clear();
    GameGlobalParam::getInstance()->ClearDeactiveRoomParams();
    g->lootDrops.clear();
    ExtraDropMgr::InitGameLootDrop();
    // Set only touches the prefabs this chapter lists, so without the clear a limit from an
    // earlier chapter would stay in force for the others.
    g->dropLimits.Clear();
    for (const MgrChapter::ChapterTemplate::DropLimit& limit : tmpl->dropLimits) {
        g->dropLimits.Set(limit.prefabPath, limit.countLimit);
    }
    // Drop templates before the forced drops that roll them and the star skills that supply them.
    ExtraDropMgr::getInstance()->SetChapterTemplates(tmpl->extraDrops);
    ForceStageDropMgr::InitializeForceStageDrop(tmpl->forceStageDropId);
    _prepareChapterRun(*tmpl);
    g->SeedRun();
    Engine::Debug::Log("CommitAction Chapter_Start " + Num(g->chapterId));
    // The id travels as JSON text: chapter 3 gives "3", which is queued as the parameter array
    // [3]. The call does not wait for the server, so the chapter comes up regardless, and an
    // unconfirmed commit stays queued for another send.
    MgrServer::getInstance()->CommitAction("Chapter_Start", Num(g->chapterId));
    _bringUpChapter(*tmpl);
}

void MgrRootCtrl::ReOpenChapter(const MgrChapter::ChapterPauseData& data)
{
    const MgrChapter::ChapterTemplate* tmpl = MgrChapter::getInstance()->GetChapterTemplate(data.chapterId);
    if (tmpl == nullptr) {
        Engine::Debug::LogError("ChapterTemplate " + Num(data.chapterId) + " not exist");
        return;
    }
    // The count of completed missions doubles as the index of the stage to resume. With 5 stages,
    // 0 to 4 pass; 5 means nothing is left to play, and a negative count would turn into a huge
    // index in the cast below.
    if (data.missionCompleteAmount < 0 || data.missionCompleteAmount >= tmpl->stageCount()) {
        Engine::Debug::LogError("ReOpenChapter " + Num(data.chapterId) + " stage " + Num(data.missionCompleteAmount) +
            " not in the chapter");
        return;
    }
    Engine::Debug::Log("ReOpenChapter " + Num(data.chapterId));
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    g->timer.ClearAll();
    // The snapshot fills the next squad manager.
    RebuildSquadManager(false);
    MgrChapter::ApplyChapterPauseData(data);
    g->DoLogCount(GameLogicGlobal::Tp_Reopen);
    RoomScene::RoomSceneConfigPath = tmpl->stages[static_cast<size_t>(data.missionCompleteAmount)].configPath;
    ExtraDropMgr::getInstance()->SetChapterTemplates(tmpl->extraDrops);
    // Runs after the snapshot is applied, so the coin and aether enhancements come from the
    // chapter template, whatever the snapshot restored.
    _prepareChapterRun(*tmpl);
    g->initEnd = [] { Engine::Debug::Log("reopen succ"); };
    _bringUpChapter(*tmpl);
}

// Shared by fresh and resumed runs. Callers must already have rebuilt the squad manager, since
// that clears the run globals, and set the drop templates that the star skills supply. The
// enhancements are assigned rather than added, so they do not pile up from run to run.
void MgrRootCtrl::_prepareChapterRun(const MgrChapter::ChapterTemplate& tmpl)
{
    GameGlobalParam* global = GameGlobalParam::getInstance();
    global->coinEnhance = tmpl.coinEnhance;
    global->aetherEnhance = tmpl.aetherEnhance;
    AddTechnologySkills();
    AddOutOfBattleStarSkills();
}

void MgrRootCtrl::_bringUpChapter(const MgrChapter::ChapterTemplate& tmpl)
{
    MgrRootCtrl* root = getInstance();
    // Being static, this can run with no controller present; the chapter then loads as a scene by
    // name.
    if (!tmpl.scenePrefab.empty() && root != nullptr) {
        if (const Engine::GameObject* scene = Engine::Resources::LoadTemplate(tmpl.scenePrefab)) {
            // The page is removed only once the template has loaded. There is none when the
            // tutorial starts straight from _enterMainScene.
            if (Engine::GameObject* page = root->_mainView.get()) {
                Engine::Destroy(page);
            }
            root->_chapterInstance = Engine::Instantiate(scene);
            return;
        }
        // Not the end of the launch: after logging, control falls through to the scene by name.
        Engine::Debug::LogError("first chapter scenePrefab " + tmpl.scenePrefab + " not exist");
    }
    QV::QvMain::Get<QV::SceneService>().LoadSceneAsync(tmpl.sceneName);
}

void MgrRootCtrl::CloseChapter() { QV::QvMain::Get<QV::SceneService>().LoadSceneAsync(MainSceneName); }

Engine::GameObject* MgrRootCtrl::GetGlobalView(const std::string& tag)
{
    // A lookup with find leaves the map unchanged for an unknown tag, where operator[] would
    // insert an empty entry.
    const auto it = _globalViews.find(tag);
    return it == _globalViews.end() ? nullptr : it->second.get();
}

// Registering a tag again replaces its earlier view, which is how a reloaded scene takes over the
// entry left by the previous one.
void MgrRootCtrl::SetGlobalView(const std::string& tag, Engine::GameObject* view) { _globalViews[tag] = view; }

} // namespace Game
