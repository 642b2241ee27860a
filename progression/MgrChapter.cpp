/*
 * Keeps the chapter table, the player's saved progress and the snapshot that lets an interrupted
 * run resume. The table loads on first use and sizes the saved progress list, so the accessors
 * pass through _initChapterTemplate or _initChapterData first. A snapshot is spread over three
 * records: the full state at a room's entry, a small one with health and revive counts, and one
 * with seeds and spent diamonds. LoadChapterPauseData checks the full one before
 * ApplyChapterPauseData writes it back into the run's singletons. _snapshotCleared links the end
 * of a run with the periodic small saves.
 */
#include "progression/MgrChapter.h"
#include "progression/ChapterPauseSquad.h"

#include "engine/Runtime.h"

#include "account/MgrDailyAdv.h"
#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "battle/solo/RoomSoloStage.h"
#include "battle/stage/RandRoomSceneConfig.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/container/Int32.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/config/ResLoader.h"
#include "skill/skill/Skill.h"
#include "hero/roster/PlayerManager.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrHero.h"
#include "progression/MgrExtraDropReplace.h"
#include "progression/battlepass/MgrBattlePass.h"

#include <algorithm>

namespace Game {

namespace {

// ---- Calls into the account, the server, analytics, the squad and the daily quotas. Each one
// is made only here, so that the managers behind them can be swapped in one place.

bool IsFuncOpened(int funcId) { return MgrRoot::getInstance()->IsFuncOpend(funcId); }
void OpenFunc(int funcId) { MgrRoot::getInstance()->CostFuncOpend(funcId); }
// The selection belongs to the account's root record, not to the chapter progress, so it needs its
// own dirty mark.
void SelectChapter(int chapterId)
{
    MgrRoot::getInstance()->dataRoot->selectChapterId = chapterId;
    MgrRoot::SetDirty();
}
void AddAccountExp(int exp) { MgrRoot::getInstance()->AddExp(exp); }
void AddBattlePassChapterExp() { MgrBattlePass::getInstance()->DoAddExp(0); }
void CommitAction(const std::string& action, const std::string& params)
{
    Engine::Debug::Log("CommitAction " + action + " " + params);
    MgrServer::getInstance()->CommitAction(action, params);
}
void ReportRunEnd(int result) { MgrLog::LogChapterStageGameEnd(result); }
void ApplyRunLoot() { ExtraDropMgr::ApplyGameDrop(); }
void CommitDailyAdv() { MgrDailyAdv::getInstance()->CommitDailyAdv(); }

// The squad: hero ids present, in ascending order, with their health.
struct SquadHero {
    int heroId = 0;
    int hp = 0;
};
int HeroIdMax() { return MgrHero::getInstance()->heroIdMax(); }
std::vector<SquadHero> SquadHeroes()
{
    std::vector<SquadHero> heroes;
    const PlayerManager::Players& players = PlayerManager::getInstance()->GetPlayers();
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i]) {
            // Slot i holds hero i + 1: with slots 0 and 2 filled, the ids are 1 and 3.
            heroes.push_back({static_cast<int>(i) + 1, players[i]->hp});
        }
    }
    return heroes;
}
std::vector<int> SquadHeroIds()
{
    std::vector<int> ids;
    for (const SquadHero& hero : SquadHeroes()) {
        ids.push_back(hero.heroId);
    }
    return ids;
}
// The current room's element of a snapshot takes the active room's string parameters.
void KeepCurrentRoomStrParams(MgrChapter::ChapterPauseData& data)
{
    const int roomCount = GameLogicGlobal::getInstance()->roomCount;
    const RoomParam* room = GameGlobalParam::getInstance()->roomParams.get();
    // The last element may be taken for the current room only if the snapshot has exactly
    // roomCount elements and the active parameters carry that room number. Otherwise, or when
    // there is nothing to keep, the snapshot stays untouched.
    if (room == nullptr || room->roomSeqId != roomCount || roomCount < 1 || !data.roomDatas.has_value() ||
        data.roomDatas->size() != static_cast<size_t>(roomCount) || room->strParamMap().empty()) {
        return;
    }
    MgrChapter::ChapterPauseData::RoomData& current = data.roomDatas->back();
    // Starts a new list, so a record loaded from disk and patched again does not collect the same
    // parameters twice.
    current.roomStrParams.emplace();
    for (const auto& [key, value] : room->strParamMap()) {
        current.roomStrParams->push_back({key, value});
    }
}
std::vector<std::string> SquadSkillPaths()
{
    std::vector<std::string> paths;
    for (const PlayerManager::SkillPtr& skill : PlayerManager::getInstance()->skills()) {
        paths.push_back(skill->skillPath);
    }
    return paths;
}
// Rebuilds the squad from hero ids; hps[id-1] (when given and inside) replaces the full health.
void RebuildSquad(const std::vector<int>& heroIds, const std::vector<int>* hps)
{
    PlayerManager* squad = PlayerManager::getInstance();
    squad->GatherEmptyPlayers();
    for (const int heroId : heroIds) {
        // The id is used as an index here, so the caller must have limited it to existing slots.
        // An id listed twice is built once.
        if (squad->GetPlayers()[static_cast<size_t>(heroId - 1)]) {
            continue;
        }
        // A hero whose roster record is gone comes back from a default record.
        const PlayerData* saved = MgrPlayer::getInstance()->GetPlayerData(heroId);
        // Copied, so both the roster record and the default one can be handed on as the same kind
        // of object.
        const PlayerData record = saved ? *saved : MgrPlayer::CreatePlayerData(heroId);
        std::shared_ptr<PlayerInfo> info = PlayerInfo::Create(record, false);
        // The list is ordered by hero id: with health values 80, 0 and 55, hero 3 gets 55. A hero
        // beyond the end of the list keeps the health it was created with.
        if (hps != nullptr && static_cast<size_t>(heroId) <= hps->size()) {
            info->hp = (*hps)[static_cast<size_t>(heroId - 1)];
        }
        squad->AddPlayer(std::move(info));
    }
}
// The rebuilt heroes have pushed their star and equipment skills by now; the snapshot's list is the
// whole truth, so it replaces them in its own order, then each group's skill in force is settled.
void RebuildSquadSkills(const std::vector<std::string>& skillPaths)
{
    PlayerManager* squad = PlayerManager::getInstance();
    squad->ClearSkills();
    for (const std::string& skillPath : skillPaths) {
        // A path that no longer loads is left out, and the remaining skills keep their order.
        if (PlayerManager::SkillPtr skill = ResLoader::LoadSkill(skillPath)) {
            squad->AddSkill(std::move(skill));
        }
    }
    squad->caculateRealSkillGrp();
}

// ---- End of the outside calls.

std::string Num(int value) { return std::to_string(value); }

void BrokenTable(const std::string& error) { ConfigTable::Broken(error); }

// A skill path of a snapshot: a resource path inside the assets folder, optionally "@" and a hero id.
bool IsSafeSkillPath(const std::string& skillPath)
{
    // Only the part before "@" is checked as a path; without an "@", find gives npos and substr
    // takes the whole text.
    const std::string resPath = skillPath.substr(0, skillPath.find('@'));
    // Turns away absolute paths, backslashes and colons, which could lead out of the assets folder
    // on some platform.
    if (resPath.empty() || resPath.front() == '/' || resPath.find('\\') != std::string::npos ||
        resPath.find(':') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught: for "a/b/" the last
    // pass starts at 4, finds an empty part and refuses. For "a/b" the start moves to 4, past the
    // size of 3, and the loop ends.
    while (start <= resPath.size()) {
        const size_t end = std::min(resPath.find('/', start), resPath.size());
        const std::string part = resPath.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The rooms of a stage configuration, of the alternative a snapshot names (the largest when it
// names none); absent when it cannot be read, which the stage's own set-up reports.
std::optional<size_t> StageRoomCount(const std::string& path, int configIndex)
{
    const std::optional<std::string> text = ResLoader::TryLoadJsonTemplate(path);
    // A file that cannot be read becomes a null document, which the object test below turns into
    // "absent".
    const Engine::Json doc = text ? Engine::ParseJson(*text) : Engine::Json();
    if (doc.is_discarded() || !doc.is_object()) {
        return std::nullopt;
    }
    // Converting a document with wrong field types throws; the catch below turns that into an
    // absent count, so a damaged file does not break the resume check.
    try {
        if (!doc.contains("rand")) {
            return doc.get<RoomSceneConfig>().roomList.size();
        }
        const std::vector<RoomSceneConfig> alternatives = doc.get<RandRoomSceneConfig>().rand.value_or(std::vector<RoomSceneConfig>{});
        if (alternatives.empty()) {
            return std::nullopt;
        }
        // The index starts at 1 and is capped at the last alternative: 5 with three alternatives
        // reads the third.
        if (configIndex >= 1) {
            return alternatives[std::min(static_cast<size_t>(configIndex), alternatives.size()) - 1].roomList.size();
        }
        // Without a named alternative the longest one is taken, so a room that exists in at least
        // one of them is not refused.
        size_t most = 0;
        for (const RoomSceneConfig& alternative : alternatives) {
            most = std::max(most, alternative.roomList.size());
        }
        return most;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

MgrChapter::MgrChapter() = default;

// ---- Table

void MgrChapter::_initChapterTemplate()
{
    if (_chapterTmplMap) {
        return;
    }
    // The map's existence marks the table as loaded. It is created before the file is read, so
    // after a failed load the lookups find an empty map and the load is not tried again.
    _chapterTmplMap = std::make_unique<std::map<int, ChapterTemplate>>();
    _maxChapterId = 0;
    std::optional<ConfigChapter> loaded = ConfigTable::Load<ConfigChapter>("Config/Chapter");
    if (!loaded.has_value()) {
        return;
    }
    ConfigChapter& config = *loaded;
    if (!config.tmpls.has_value()) {
        BrokenTable("Config/Chapter has no tmpls");
        return;
    }
    for (ChapterTemplate& tmpl : *config.tmpls) {
        const int id = tmpl.chapterId;
        // On a duplicated id the first row stays and later ones are skipped.
        if (_chapterTmplMap->count(id) != 0) {
            BrokenTable("ChapterTemplate " + Num(id) + " duplicated");
            continue;
        }
        // A run needs a first stage, and one drop limit per path.
        if (tmpl.stages.empty()) {
            BrokenTable("ChapterTemplate " + Num(id) + " has no stages");
        }
        if (const std::string negative = ExtraDropTemplate::NegativeGrant(tmpl.extraDrops); !negative.empty()) {
            BrokenTable("ChapterTemplate " + Num(id) + " extraDrops " + negative);
        }
        for (size_t i = 0; i < tmpl.dropLimits.size(); ++i) {
            // Compares with earlier entries only, so one repeated pair is reported once.
            for (size_t j = 0; j < i; ++j) {
                if (tmpl.dropLimits[j].prefabPath == tmpl.dropLimits[i].prefabPath) {
                    BrokenTable("ChapterTemplate " + Num(id) + " dropLimit " + tmpl.dropLimits[i].prefabPath + " duplicated");
                }
            }
        }
        // The row is moved from here, so the checks that read tmpl have to stand above this line.
        _chapterTmplMap->emplace(id, std::move(tmpl));
        // Ids above RealChapterIdMax can be looked up but do not raise _maxChapterId, so they get
        // no element in the saved progress.
        if (id <= RealChapterIdMax) {
            _maxChapterId = std::max(_maxChapterId, id);
        }
    }
    // Chapter 1 is always open: without a real chapter there is no progress to keep.
    if (_maxChapterId < 1) {
        BrokenTable("Config/Chapter has no chapter");
    }
}

// Loads the table first; before that the field says nothing about the configuration.
int MgrChapter::maxChapterId()
{
    _initChapterTemplate();
    return _maxChapterId;
}

// Gives 0, the value for "no function", when the table has no guide chapter.
int MgrChapter::guideChapterCompleteFuncId()
{
    const ChapterTemplate* tmpl = GetChapterTemplate(GuideChapterId);
    return tmpl ? tmpl->completeFuncId : 0;
}

// Null for an unknown id. The pointer leads into the map, which is filled once and whose elements
// do not move, so it can be held while the manager lives.
const MgrChapter::ChapterTemplate* MgrChapter::GetChapterTemplate(int chapterId)
{
    _initChapterTemplate();
    const auto it = _chapterTmplMap->find(chapterId);
    return it == _chapterTmplMap->end() ? nullptr : &it->second;
}

// ---- Saved progress

void MgrChapter::_initChapterData()
{
    // The table comes first because _maxChapterId decides the length of the saved list below.
    _initChapterTemplate();
    // Registration, repair and the parameter index run once. Later calls only reach the check of
    // chapter 1 at the end.
    if (_dataSave == nullptr) {
        _dataSave = MgrData::getInstance()->RegisterSaveData<ChapterDataSave>(DataSaveTag, [] { return ChapterDataSave{}; });
        if (_dataSave == nullptr) {
            Engine::Debug::LogError(std::string("RegisterSaveData ") + DataSaveTag + " failed");
            return;
        }
        const size_t count = static_cast<size_t>(std::max(_maxChapterId, 0));
        if (!_dataSave->chapters.has_value()) {
            _dataSave->chapters.emplace();
        }
        std::vector<ChapterData>& chapters = *_dataSave->chapters;
        // Elements beyond the old length stay closed; those beyond the table are dropped.
        chapters.resize(count);
        // Elements that are not open are reset to defaults, so leftover values cannot show up when
        // the chapter is opened later.
        for (ChapterData& chapter : chapters) {
            if (!chapter.IsOpen()) {
                chapter = ChapterData{};
            }
        }
        for (size_t i = 0; i < chapters.size(); ++i) {
            if (!chapters[i].IsOpen()) {
                continue;
            }
            // Index i stands for chapter i + 1. An open record whose chapter has gone from the
            // table is closed again.
            const ChapterTemplate* tmpl = GetChapterTemplate(static_cast<int>(i) + 1);
            if (tmpl == nullptr) {
                chapters[i] = ChapterData{};
                continue;
            }
            const int stageCount = tmpl->stageCount();
            // A different stage count means the table changed since the save. If chapter 2 was
            // saved with 10 stages and now has 12, its progress becomes 12 when chapter 3 is open
            // and 0 when it is not.
            if (chapters[i].missionTemplateAmount != stageCount) {
                // An open next chapter means this one had been completed.
                if (i + 1 < chapters.size() && chapters[i + 1].IsOpen()) {
                    chapters[i].missionCompleteAmount = stageCount;
                } else {
                    chapters[i].missionCompleteAmount = 0;
                }
                chapters[i].missionTemplateAmount = stageCount;
            }
        }
        _chapterParamMap.clear();
        if (_dataSave->chapterParams.has_value()) {
            const std::vector<ChapterParamData>& params = *_dataSave->chapterParams;
            for (size_t i = 0; i < params.size(); ++i) {
                // Keys of 0 or less are left out of the index, and emplace keeps the first of two
                // equal keys.
                if (params[i].paramKey > 0) {
                    _chapterParamMap.emplace(params[i].paramKey, i);
                }
            }
        }
    }
    std::vector<ChapterData>& chapters = *_dataSave->chapters;
    // The list is empty when the table holds no real chapter, so the first element may not exist.
    if (!chapters.empty() && !chapters[0].IsOpen()) {
        chapters[0] = ChapterData{};
        chapters[0].chapterId = 1;
        // Saved without its stage count, the next start would take it for a changed stage list
        // and wipe the stages already cleared.
        const ChapterTemplate* tmpl = GetChapterTemplate(1);
        chapters[0].missionTemplateAmount = tmpl != nullptr ? tmpl->stageCount() : 0;
    }
}

// Null for the guide chapter, for ids outside the list and for chapters not yet open. The pointer
// leads into the saved list, which gets its length in the first _initChapterData and is not
// resized afterwards, so callers may change the record through it; they must then mark DataSaveTag
// dirty.
MgrChapter::ChapterData* MgrChapter::GetChapterData(int chapterId)
{
    _initChapterData();
    if (_dataSave == nullptr || chapterId == GuideChapterId || chapterId < 1) {
        return nullptr;
    }
    std::vector<ChapterData>& chapters = *_dataSave->chapters;
    const size_t index = static_cast<size_t>(chapterId - 1);
    if (index >= chapters.size() || !chapters[index].IsOpen()) {
        return nullptr;
    }
    return &chapters[index];
}

bool MgrChapter::IsChapterComplete(int chapterId)
{
    // A gap in the chapter ids counts as not complete.
    const ChapterTemplate* tmpl = GetChapterTemplate(chapterId);
    if (tmpl == nullptr) {
        return false;
    }
    // A chapter with a completeFuncId is judged by that function alone, whatever its stage
    // progress says. This is also how the guide chapter, which has no saved record, can be
    // complete.
    if (tmpl->completeFuncId > 0) {
        return IsFuncOpened(tmpl->completeFuncId);
    }
    const ChapterData* data = GetChapterData(chapterId);
    return data != nullptr && data->missionCompleteAmount >= tmpl->stageCount();
}

bool MgrChapter::IsChapterNewGuide(int chapterId)
{
    // The guide chapter and chapter 1 read as already flagged, and SetChapterNewGuide ignores them
    // for the same ids.
    if (chapterId == GuideChapterId || chapterId < 2) {
        return true;
    }
    const ChapterData* data = GetChapterData(chapterId);
    return data != nullptr && data->guideNewChapter == 1;
}

void MgrChapter::SetChapterNewGuide(int chapterId)
{
    if (chapterId == GuideChapterId || chapterId < 2) {
        return;
    }
    ChapterData* data = GetChapterData(chapterId);
    if (data == nullptr) {
        return;
    }
    data->guideNewChapter = 1;
    MgrData::getInstance()->SetDirty(DataSaveTag);
    CommitAction("Chapter_NewGuide", Num(chapterId));
}

// Opens the chapter and selects it; for one already open it returns the record unchanged and
// leaves the selection alone. It does not mark the chapter progress dirty, so the caller does
// that, as SetChapterMissionComplete does.
MgrChapter::ChapterData* MgrChapter::OpenChapterData(int chapterId)
{
    _initChapterData();
    // The saved list has _maxChapterId elements, so this test also keeps the index below in
    // bounds.
    if (_dataSave == nullptr || chapterId < 1 || chapterId > _maxChapterId) {
        Engine::Debug::LogError("OpenChapterData " + Num(chapterId) + " outside the chapter list");
        return nullptr;
    }
    ChapterData& data = (*_dataSave->chapters)[static_cast<size_t>(chapterId - 1)];
    if (!data.IsOpen()) {
        const ChapterTemplate* tmpl = GetChapterTemplate(chapterId);
        data = ChapterData{};
        data.chapterId = chapterId;
        // Stored now so that the next start does not see a changed stage count and reset the
        // progress.
        data.missionTemplateAmount = tmpl ? tmpl->stageCount() : 0;
        SelectChapter(chapterId);
    }
    return &data;
}

// Progress only rises. Reaching the last stage opens the chapter's function, if it names one, and
// the next chapter. Completing stage 10 of 10 in chapter 2 therefore opens chapter 3 and selects
// it.
void MgrChapter::SetChapterMissionComplete(int chapterId, int missionCompleteAmount)
{
    if (chapterId < 1) {
        return;
    }
    if (chapterId == GuideChapterId) {
        const ChapterTemplate* tmpl = GetChapterTemplate(chapterId);
        // The guide chapter has no progress record, so partial progress is dropped and completion
        // is remembered through its function.
        if (tmpl != nullptr && missionCompleteAmount >= tmpl->stageCount() && tmpl->completeFuncId > 0) {
            OpenFunc(tmpl->completeFuncId);
        }
        return;
    }
    ChapterData* data = GetChapterData(chapterId);
    // Replaying an earlier stage reports a smaller or equal number and changes nothing, so the
    // unlocking below happens once per chapter unless its progress was reset.
    if (data == nullptr || data->missionCompleteAmount >= missionCompleteAmount) {
        return;
    }
    data->missionCompleteAmount = missionCompleteAmount;
    const ChapterTemplate* tmpl = GetChapterTemplate(chapterId);
    if (tmpl != nullptr && missionCompleteAmount >= tmpl->stageCount()) {
        if (tmpl->completeFuncId > 0) {
            OpenFunc(tmpl->completeFuncId);
        }
        // If the following id is missing from the table, no later chapter is opened in its place.
        if (chapterId + 1 <= _maxChapterId && GetChapterTemplate(chapterId + 1) != nullptr) {
            OpenChapterData(chapterId + 1);
        }
    }
    // Marked last, so it covers both this chapter's progress and the chapter just opened.
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

int MgrChapter::GetChapterParam(int paramKey)
{
    _initChapterData();
    // A key without an entry reads as 0. A found entry implies that the parameter list exists,
    // because entries are made only from that list.
    const auto it = _chapterParamMap.find(paramKey);
    if (_dataSave == nullptr || it == _chapterParamMap.end()) {
        return 0;
    }
    return (*_dataSave->chapterParams)[it->second].paramValue;
}

void MgrChapter::SetChapterParam(int paramKey, int paramValue)
{
    _initChapterData();
    if (_dataSave == nullptr) {
        return;
    }
    if (!_dataSave->chapterParams.has_value()) {
        _dataSave->chapterParams.emplace();
    }
    std::vector<ChapterParamData>& params = *_dataSave->chapterParams;
    const auto it = _chapterParamMap.find(paramKey);
    if (it != _chapterParamMap.end()) {
        params[it->second].paramValue = paramValue;
    } else {
        ChapterParamData param;
        param.paramKey = paramKey;
        param.paramValue = paramValue;
        params.push_back(param);
        // The index stores positions rather than pointers, since push_back may move the elements
        // of the vector.
        _chapterParamMap.emplace(paramKey, params.size() - 1);
    }
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

// Counts up from chapter 1 and stops at the first one not complete: with 1, 2 and 4 complete the
// answer is 2, and with none it is 0.
int MgrChapter::GetMaxCompleteChapter()
{
    int c = 1;
    while (c <= maxChapterId() && IsChapterComplete(c)) {
        ++c;
    }
    return c - 1;
}

// ---- End of a run

void MgrChapter::DoLogChapterGameEnd()
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    // Adds the time since gameTimeTick to the running total: 300 seconds so far, a tick at 1000
    // and a clock of 1120 give 420. The tick is not moved here, so a second call would count the
    // same span again.
    g->gameTimeCount = Utility::SaturatingCountAdd(
        g->gameTimeCount, Utility::SaturatingSub(Utility::GameDate::GetUnixTime(), g->gameTimeTick));
    ReportRunEnd(ChapterResultValue);
}

void MgrChapter::ChapterComplete()
{
    // Comes before the loot is applied, because ApplyGameDrop empties the loot list and zeroes
    // diamondUsed; a report placed after it would find both gone.
    DoLogChapterGameEnd();
    ApplyRunLoot();
    // The won loot, and the experience and progress the result view adds next, reach the writer
    // before the snapshot's deletes, in this frame: a kill between them keeps the run to resume.
    _snapshotCleared = true;
    Engine::Runtime::CallAtEndOfFrame([] {
        // SaveChapterPauseData resets the flag, so a snapshot written later in the same frame is
        // kept instead of being deleted here.
        if (!_snapshotCleared) {
            return;
        }
        MgrData::SaveDirtyNow();
        ClearChapterPauseData();
    });
    CommitAction("Chapter_Complete", Num(GameLogicGlobal::getInstance()->chapterId));
}

void MgrChapter::ChapterCompleteAddExp(int completeMission)
{
    // A base of 50 plus 5 per stage: 10 completed stages give 100.
    const int exp = completeMission * 5 + 50;
    Engine::Debug::Log("MgrChapter account experience +" + std::to_string(exp));
    AddAccountExp(exp);
    AddBattlePassChapterExp();
}

// ---- Run snapshot

void MgrChapter::SaveChapterPauseData()
{
    // A solo trial is no part of the run: the snapshot of the run stays as it was.
    if (RoomSoloStage::IsSoloScene()) {
        return;
    }
    ChapterPauseData data;
    GatherChapterPauseData(data);
    MgrData::SaveData(data, ChapterPauseTag);
    // Has to precede the small save, which returns early while the flag is set.
    _snapshotCleared = false;
    SaveChapterPauseTinyData();
    SaveChapterPauseSeedSelledData();
    CommitDailyAdv();
    MgrExtraDropReplace::getInstance()->DoCommit();
    const GameLogicGlobal* g = GameLogicGlobal::getInstance();
    CommitAction("Chapter_Progress", Num(g->chapterId) + "," + Num(g->missionCount) + "," + Num(g->roomCount));
}

// Loads the stored snapshot, replaces the hero ids and the current room's string parameters, and
// writes it back, so a squad change inside a room survives a restart.
void SaveChapterPauseSquad()
{
    if (RoomSoloStage::IsSoloScene()) {
        return;
    }
    // The record of the room's entry stays as it was but for the squad: the run's generator and
    // loot already moved on inside the room, and a resume replays the room from its entry. A run
    // that ended has deleted its record.
    std::optional<MgrChapter::ChapterPauseData> data =
        MgrData::LoadData<MgrChapter::ChapterPauseData>(MgrChapter::ChapterPauseTag);
    if (!data.has_value()) {
        return;
    }
    data->playerIdList = SquadHeroIds();
    KeepCurrentRoomStrParams(*data);
    MgrData::SaveData(*data, MgrChapter::ChapterPauseTag);
    // The health values are in the small record, so it is written along with the new ids;
    // otherwise an added hero could be restored with the 0 of its formerly empty slot.
    MgrChapter::SaveChapterPauseTinyData();
}

void MgrChapter::SaveChapterPauseTinyData()
{
    if (RoomSoloStage::IsSoloScene()) {
        return;
    }
    // The small file only completes a run's snapshot: after the run ended (the squad's health
    // check still ticks while the result shows) it would outlive the run.
    if (_snapshotCleared) {
        return;
    }
    // Kept: every field is gathered anew, and its list keeps its storage for the next snapshot.
    static ChapterPauseTinyData data;
    static const std::string tag = ChapterPauseTinyTag;
    GatherChapterPauseTinyData(data);
    MgrData::SaveData(data, tag);
}

// Kept apart from the full snapshot so that CostDiamond can record a purchase at once. Rewriting
// the full one in the middle of a room would store a generator and loot that have moved on since
// the room's entry.
void MgrChapter::SaveChapterPauseSeedSelledData()
{
    if (RoomSoloStage::IsSoloScene()) {
        return;
    }
    ChapterPauseSeedSelledData data;
    GatherChapterPauseSeedSelledData(data);
    MgrData::SaveData(data, ChapterPauseSeedSelledTag);
}

// Copies the run state into plain lists that can be saved. ApplyChapterPauseData reads the same
// fields back, so a field added here needs its counterpart there.
void MgrChapter::GatherChapterPauseData(ChapterPauseData& data)
{
    const GameLogicGlobal* g = GameLogicGlobal::getInstance();
    const ChapterTemplate* tmpl = getInstance()->GetChapterTemplate(g->chapterId);
    data.chapterId = g->chapterId;
    data.randSeed = g->rand->randSeed();
    // missionCount is the number of the stage being played, starting at 1: in stage 4, 3 are
    // complete. The resume adds the 1 again; rooms are stored the same way below.
    data.missionCompleteAmount = g->missionCount - 1;
    // Stored as a check value: LoadChapterPauseData refuses the snapshot if the chapter has
    // another number of stages by then.
    data.missionTemplateAmount = tmpl ? tmpl->stageCount() : 0;
    data.missionConfigIndex = g->missionConfigIndex;
    data.bestMissionCompleteAmount = g->bestMissionComplete;
    data.missionRandSeed = g->missionRandSeed;
    data.roomCompleteAmount = g->roomCount - 1;

    data.roomAppears.emplace();
    for (const auto& [appearId, count] : g->roomAppears) {
        data.roomAppears->push_back(count.Clone());
    }
    data.roomPrefabAppears.emplace(g->roomPrefabAppears.begin(), g->roomPrefabAppears.end());
    data.stageBits.emplace();
    for (const auto& [bitId, count] : g->stageBits) {
        data.stageBits->push_back(count.Clone());
    }

    // Rooms already left keep their parameters; the current room's element keeps only its string
    // parameters (a join made there), empty at a fresh room's entry.
    data.roomDatas.emplace(static_cast<size_t>(std::max(g->roomCount, 0)));
    const GameGlobalParam* global = GameGlobalParam::getInstance();
    // Must follow the sizing of roomDatas, because the helper compares its length with roomCount.
    KeepCurrentRoomStrParams(data);
    for (int i = 1; i < g->roomCount; ++i) {
        const std::shared_ptr<RoomParam> room = global->GetDeactiveRoomParams(i);
        // A room without parameters leaves its element at defaults, so element i - 1 still belongs
        // to room i.
        if (!room) {
            continue;
        }
        ChapterPauseData::RoomData& roomData = (*data.roomDatas)[static_cast<size_t>(i - 1)];
        roomData.roomParams.emplace();
        for (const auto& [key, value] : room->paramMap()) {
            roomData.roomParams->push_back({key, value});
        }
        roomData.roomStrParams.emplace();
        for (const auto& [key, value] : room->strParamMap()) {
            roomData.roomStrParams->push_back({key, value});
        }
        roomData.outDoorOpen = room->outDoorOpen;
    }

    data.missionParams.emplace();
    for (const auto& [key, value] : Mission::MissionManager::getInstance()->missionParamMap()) {
        data.missionParams->push_back({key, value});
    }
    data.playerIdList = SquadHeroIds();
    data.skillPathList = SquadSkillPaths();
    // The merge index is not saved; the resume rebuilds it from this list.
    data.lootDrops = g->lootDrops;
    data.dropLimits.emplace();
    for (const auto& [key, value] : g->dropLimits) {
        data.dropLimits->push_back({key, value});
    }
    data.forceStageDrops.emplace();
    // The nesting by stage and event is flattened, since each record carries its stageId and
    // withDropId and can be sorted back in.
    for (const auto& stage : g->forceStageDrops) {
        for (const auto& [withDropId, records] : stage) {
            for (const ForceStageDrop& record : records) {
                data.forceStageDrops->push_back(record.Clone());
            }
        }
    }
    data.gameTimeCount = g->gameTimeCount;
    data.logicLogCount = g->logicLogCount;
    data.missionStageBits.emplace();
    for (const auto& [bitId, count] : g->missionStageBits) {
        data.missionStageBits->push_back(count.Clone());
    }
}

// Collects what changes inside a room: deaths, revives and health.
void MgrChapter::GatherChapterPauseTinyData(ChapterPauseTinyData& data)
{
    const GameLogicGlobal* g = GameLogicGlobal::getInstance();
    data.heroDeadCount = g->heroDeadCount;
    data.reviveCount = g->reviveCount;
    data.reviveMissionCount = g->reviveMissionCount;
    // Refilled in place: the periodic snapshot reuses its record's storage.
    if (!data.playerHps.has_value()) {
        data.playerHps.emplace();
    }
    // Sizes the list to one value per hero id and zeroes it, so a hero who has left the squad does
    // not keep an old value. RebuildSquad reads it by the same positions.
    data.playerHps->assign(static_cast<size_t>(std::max(HeroIdMax(), 0)), 0);
    const PlayerManager::Players& players = PlayerManager::getInstance()->GetPlayers();
    for (size_t i = 0; i < players.size() && i < data.playerHps->size(); ++i) {
        if (players[i]) {
            (*data.playerHps)[i] = players[i]->hp;
        }
    }
}

void MgrChapter::GatherChapterPauseSeedSelledData(ChapterPauseSeedSelledData& data)
{
    const GameLogicGlobal* g = GameLogicGlobal::getInstance();
    data.seedSelled.emplace();
    for (const auto& [key, seed] : g->seedSelled) {
        ChapterPauseSeedSelledData::SeedSelledData entry;
        entry.key = key;
        entry.seed = seed;
        data.seedSelled->push_back(entry);
    }
    data.diamondUsed = g->diamondUsed;
}

// Returns a snapshot only if it still fits the chapter table; nothing in the run is changed here
// and the stored file is not deleted.
std::optional<MgrChapter::ChapterPauseData> MgrChapter::LoadChapterPauseData()
{
    std::optional<ChapterPauseData> data = MgrData::LoadData<ChapterPauseData>(ChapterPauseTag);
    if (!data.has_value()) {
        return std::nullopt;
    }
    const ChapterTemplate* tmpl = getInstance()->GetChapterTemplate(data->chapterId);
    if (tmpl == nullptr || data->missionTemplateAmount != tmpl->stageCount()) {
        return std::nullopt;
    }
    // The resumed stage and room must exist in the chapter as it is now.
    const auto pastTheRooms = [&] {
        // missionCompleteAmount is used as an index here, so the lambda may run only after that
        // value has been checked. With 3 rooms, 2 completed resumes in room 3, while 3 completed
        // would mean room 4 and is refused.
        const std::optional<size_t> rooms =
            StageRoomCount(tmpl->stages[static_cast<size_t>(data->missionCompleteAmount)].configPath, data->missionConfigIndex);
        // A stage without rooms is refused by its own set-up.
        return rooms && *rooms > 0 && static_cast<size_t>(data->roomCompleteAmount) >= *rooms;
    };
    // The order of the tests matters: "or" stops at the first hit, so pastTheRooms is reached only
    // with a valid stage index and a room count that is not negative, which its cast to size_t
    // relies on.
    if (data->missionCompleteAmount < 0 || data->missionCompleteAmount >= tmpl->stageCount() ||
        data->roomCompleteAmount < 0 || pastTheRooms()) {
        Engine::Debug::LogError("chapterPause of chapter " + Num(data->chapterId) + " stands at stage " +
            Num(data->missionCompleteAmount) + " room " + Num(data->roomCompleteAmount) + ": not resumable");
        return std::nullopt;
    }
    return data;
}

std::optional<MgrChapter::ChapterPauseTinyData> MgrChapter::LoadChapterPauseTinyData()
{
    return MgrData::LoadData<ChapterPauseTinyData>(ChapterPauseTinyTag);
}

std::optional<MgrChapter::ChapterPauseSeedSelledData> MgrChapter::LoadChapterPauseSeedSelledData()
{
    return MgrData::LoadData<ChapterPauseSeedSelledData>(ChapterPauseSeedSelledTag);
}

// Overwrites the run state from a snapshot that should have passed LoadChapterPauseData. The other
// two records are loaded here and may be missing, in which case health stays at its starting value
// and nothing counts as spent.
void MgrChapter::ApplyChapterPauseData(const ChapterPauseData& data)
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    g->chapterId = data.chapterId;
    g->rand->SetRandSeed(data.randSeed);
    const std::optional<ChapterPauseTinyData> tiny = LoadChapterPauseTinyData();
    const std::optional<ChapterPauseSeedSelledData> seedSelled = LoadChapterPauseSeedSelledData();

    g->bestMissionComplete = data.bestMissionCompleteAmount;
    g->missionCount = data.missionCompleteAmount + 1;
    g->missionConfigIndex = data.missionConfigIndex;
    g->missionRandSeed = data.missionRandSeed;

    // Set to 0 first, so that counts of an earlier run do not remain when the small record is
    // missing.
    g->reviveCount = 0;
    g->heroDeadCount = 0;
    if (tiny.has_value()) {
        g->heroDeadCount = tiny->heroDeadCount;
        g->reviveCount = tiny->reviveCount;
        g->reviveMissionCount = tiny->reviveMissionCount;
    }

    Mission::MissionManager* mission = Mission::MissionManager::getInstance();
    // Emptied before the saved parameters go in; keys set by an earlier run would otherwise
    // survive.
    mission->Clear();
    for (const ChapterPauseData::DataParam& param : data.missionParams.value_or(std::vector<ChapterPauseData::DataParam>{})) {
        mission->SetMissionParam(param.key, param.value);
    }

    // Saturating, because the number comes from a file: the largest int stays as it is instead of
    // overflowing.
    g->roomCount = Utility::SaturatingAdd(data.roomCompleteAmount, 1);
    GameGlobalParam* global = GameGlobalParam::getInstance();
    if (data.roomDatas.has_value()) {
        // Runs from room 1 upward, so the current room's element, which GatherChapterPauseData
        // puts last, is also handed over last.
        for (size_t index = 0; index < data.roomDatas->size(); ++index) {
            const ChapterPauseData::RoomData& roomData = (*data.roomDatas)[index];
            const int roomSeqId = static_cast<int>(index) + 1;
            auto room = std::make_shared<RoomParam>();
            room->roomSeqId = roomSeqId;
            room->outDoorOpen = roomData.outDoorOpen;
            for (const auto& param : roomData.roomParams.value_or(std::vector<ChapterPauseData::DataParam>{})) {
                room->SetParam(roomSeqId, param.key, param.value);
            }
            for (const auto& param : roomData.roomStrParams.value_or(std::vector<ChapterPauseData::DataStrParam>{})) {
                room->SetStrParam(roomSeqId, param.key, param.value);
            }
            global->ReplaceActiveRoomParams(std::move(room));
        }
    }

    g->roomAppears.Clear();
    for (const auto& count : data.roomAppears.value_or(std::vector<ChapterTemplate::RoomAppearCount>{})) {
        g->roomAppears.Set(count.appearId, count);
    }
    g->roomPrefabAppears.Clear();
    for (const std::string& name : data.roomPrefabAppears.value_or(std::vector<std::string>{})) {
        g->roomPrefabAppears.Add(name);
    }
    g->stageBits.Clear();
    for (const auto& count : data.stageBits.value_or(std::vector<ChapterTemplate::StageBitCount>{})) {
        g->stageBits.Set(count.bitId, count);
    }
    // Kept bits spare the resumed stage its bit draw; an older snapshot draws them again.
    g->missionStageBits.Clear();
    // Tells an absent list from an empty one: a saved list without entries still counts as kept.
    g->missionStageBitsKept = data.missionStageBits.has_value();
    for (const auto& count : data.missionStageBits.value_or(std::vector<ChapterTemplate::StageBitCount>{})) {
        g->missionStageBits.Set(count.bitId, count);
    }

    // The file is outside input: hero ids must name hero slots.
    std::vector<int> heroIds;
    const int heroIdMax = HeroIdMax();
    for (const int heroId : data.playerIdList.value_or(std::vector<int>{})) {
        // RebuildSquad uses the id minus 1 as an index without a check of its own, so this filter
        // has to come first.
        if (heroId < 1 || heroId > heroIdMax) {
            Engine::Debug::LogError("chapterPause hero id " + Num(heroId) + " out of range, skipped");
            continue;
        }
        heroIds.push_back(heroId);
    }
    // Points into tiny, which lives until the end of this method, so RebuildSquad can read it
    // without a copy. Null means that full health is kept.
    const std::vector<int>* hps = tiny.has_value() && tiny->playerHps.has_value() ? &*tiny->playerHps : nullptr;
    RebuildSquad(heroIds, hps);

    std::vector<std::string> skillPaths;
    for (const std::string& skillPath : data.skillPathList.value_or(std::vector<std::string>{})) {
        // A refused path costs the run that one skill; the rest of the snapshot is still applied.
        if (!IsSafeSkillPath(skillPath)) {
            Engine::Debug::LogError("chapterPause skill path " + skillPath + " refused, skipped");
            continue;
        }
        skillPaths.push_back(skillPath);
    }
    RebuildSquadSkills(skillPaths);

    g->lootDrops = data.lootDrops.value_or(std::vector<ExtraDropInstance>{});
    // Needed right after the list is replaced, since the index may still describe the loot of the
    // run before.
    ExtraDropMgr::InitGameLootDrop();

    g->dropLimits.Clear();
    for (const auto& limit : data.dropLimits.value_or(std::vector<ChapterPauseData::DataStrParam>{})) {
        g->dropLimits.Set(limit.key, limit.value);
    }

    // Stage numbers must lie inside the chapter, or the per-stage list could not hold them.
    g->forceStageDrops.clear();
    const ChapterTemplate* tmpl = getInstance()->GetChapterTemplate(data.chapterId);
    // Without a template the count is 0, so the range test below skips every forced drop.
    const int stageCount = tmpl ? tmpl->stageCount() : 0;
    for (const ForceStageDrop& record : data.forceStageDrops.value_or(std::vector<ForceStageDrop>{})) {
        if (record.stageId < 1 || record.stageId > stageCount) {
            Engine::Debug::LogError("chapterPause forced drop of stage " + Num(record.stageId) + " out of range, skipped");
            continue;
        }
        // Grows only as far as the highest stage that has a record, which is why users of the list
        // compare missionCount with its size.
        if (g->forceStageDrops.size() < static_cast<size_t>(record.stageId)) {
            g->forceStageDrops.resize(static_cast<size_t>(record.stageId));
        }
        auto& stage = g->forceStageDrops[static_cast<size_t>(record.stageId - 1)];
        std::vector<ForceStageDrop>* list = stage.Find(record.withDropId);
        if (list == nullptr) {
            // An empty list is stored first and then looked up again, so that the push below
            // reaches the stored list and not a temporary one.
            stage.Set(record.withDropId, {});
            list = stage.Find(record.withDropId);
        }
        // withDropAmount was saved as 0 by Clone; PrepareForceStageDrop has to count it before the
        // first drop event of the stage.
        list->push_back(record);
    }

    g->seedSelled.Clear();
    // Reset before the record is looked at: without one, the restored loot counts as wholly
    // unspent.
    g->diamondUsed = 0;
    if (seedSelled.has_value()) {
        for (const auto& entry : seedSelled->seedSelled.value_or(std::vector<ChapterPauseSeedSelledData::SeedSelledData>{})) {
            g->seedSelled.Set(entry.key, entry.seed);
        }
        // This record is written at each purchase from the loot, so it can be newer than the full
        // snapshot: diamonds spent after the room's entry stay spent on a resume.
        g->diamondUsed = seedSelled->diamondUsed;
    }
    g->logicLogCount = data.logicLogCount.value_or(std::vector<int>{});
    g->gameTimeCount = data.gameTimeCount;
}

void MgrChapter::ClearChapterPauseData()
{
    // Set along with the deletes, so that a later SaveChapterPauseTinyData returns early and does
    // not write the small record again.
    _snapshotCleared = true;
    MgrData::DelData(ChapterPauseTag);
    MgrData::DelData(ChapterPauseTinyTag);
    MgrData::DelData(ChapterPauseSeedSelledTag);
}

} // namespace Game
