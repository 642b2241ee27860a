/*
 * Gathers values from the account, the chapters, the current run and the squad into JSON
 * parameters and sends them as events through the SDK service. Most events pass through _logEvent,
 * which on request adds the game day, the event's earlier count and the best chapter and stage.
 * The counts live in a saved record that data() registers on first use, along with a map from
 * count key to list position. Whatever changes the record marks it dirty under DataSaveTag.
 * Several events compare against recorded progress, so they depend on being logged before that
 * progress is raised.
 */
#include "account/MgrLog.h"

#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/Log.h"
#include "engine/RuntimeShutdown.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/SdkService.h"
#include "framework/config/TextFormat.h"
#include "framework/container/Int32.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "progression/MgrChapter.h"

#include <cstdint>
#include <exception>
#include <stdexcept>

namespace Game {

namespace {

constexpr const char* kConquestConfigPath = "Config/ChapterConquest";
constexpr int kGuideChapterId = MgrChapter::GuideChapterId;
constexpr int kResultWin = MgrChapter::ChapterResult_Win;

// What the events read from the account, the chapters and the squad.
const DataRoot& Account() { return *MgrRoot::getInstance()->dataRoot; }
int ChapterIdMax() { return MgrChapter::getInstance()->maxChapterId(); }
// The chapter's completed stage count; nothing without a progress record.
std::optional<int> ChapterCompleteAmount(int chapterId)
{
    const MgrChapter::ChapterData* data = MgrChapter::getInstance()->GetChapterData(chapterId);
    // Keeps "no record" apart from a record with 0 stages; callers treat the two differently.
    return data != nullptr ? std::optional<int>(data->missionCompleteAmount) : std::nullopt;
}

// heroCount is the divisor for averages, so it must count just the heroes whose values were added.
struct SquadSums {
    int64_t maxHp = 0;
    int64_t attack = 0;
    int64_t heroCount = 0;
};

// Every squad hero recomputed from its saved record with all developments.
SquadSums SumSquad()
{
    SquadSums sums;
    MgrPlayer& roster = *MgrPlayer::getInstance();
    for (const std::shared_ptr<PlayerInfo>& slot : PlayerManager::getInstance()->GetPlayers()) {
        const PlayerData* saved = slot != nullptr ? roster.GetPlayerData(slot->tmplId) : nullptr;
        // An empty slot or a hero without a saved record adds nothing and is not counted, so it
        // does not pull the averages down.
        if (saved == nullptr) {
            continue;
        }
        const std::shared_ptr<PlayerInfo> hero = PlayerInfo::Create(*saved, false);
        sums.maxHp += hero->maxHp;
        sums.attack += hero->attack;
        ++sums.heroCount;
    }
    return sums;
}

// Upper bounds are inclusive. For 500, 3000 and 10000, a balance of 500 gives 1, 501 gives 2,
// 10000 gives 3 and 10001 gives 4. The limits must ascend.
int CurrencyBucket(int32_t balance, int32_t first, int32_t second, int32_t third)
{
    if (balance <= first) {
        return 1;
    }
    if (balance <= second) {
        return 2;
    }
    return balance <= third ? 3 : 4;
}

std::string StageEventName(std::string_view format, int chapterId, int stageId)
{
    return Utility::TextFormat::Format(format, {chapterId, stageId});
}

// Takes up ParamA and ParamB; callers that add more start at ParamC.
Engine::Json StageParams(int chapterId, int stageId)
{
    Engine::Json params = Engine::Json::object();
    params[MgrLog::ParamA] = chapterId;
    params[MgrLog::ParamB] = stageId;
    return params;
}

} // namespace

void MgrLog::LogChapterRoomComplete(int chapterId, int stageId, int roomId)
{
    if (chapterId == kGuideChapterId) {
        _logEvent(GuideChapter_Room, Engine::Json{{ParamA, roomId}}, true);
    } else {
        const std::optional<int> best = ChapterCompleteAmount(chapterId);
        // Only a stage beyond the recorded best is logged: with 4 completed, stage 5 passes and
        // stage 4 does not. The call must therefore come before the chapter record takes in this
        // stage, or nothing is sent.
        if (!best || *best >= stageId) {
            return;
        }
        _logEvent(ChapterStage_Complete, StageParams(chapterId, stageId), true);
        // Only chapters up to 3 and the guide chapter also get an event named after the stage.
        if (chapterId > 3) {
            return;
        }
    }
    // Sent without common parameters, so the many per-stage names add no entries to the saved
    // counts.
    _logEvent(StageEventName(ChapterStage_Complete_Format, chapterId, stageId), StageParams(chapterId, stageId), false);
}

void MgrLog::LogChapterRoomStart(int chapterId, int stageId)
{
    // Unlike completions, starts are logged each time, replays included.
    _logEvent(ChapterStage_Start, StageParams(chapterId, stageId), true);
    if (chapterId == kGuideChapterId || chapterId <= 3) {
        _logEvent(StageEventName(ChapterStage_Start_Format, chapterId, stageId), StageParams(chapterId, stageId), false);
    }
}

void MgrLog::LogChapterStageGameEnd(int result)
{
    const GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    Engine::Json params = Engine::Json::object();
    params[ParamA] = run.chapterId;
    params[ParamB] = _gameEndTimeBucket(run.gameTimeCount);
    params[ParamC] = run.GetLogCount(GameLogicGlobal::Tp_Reopen);
    params[ParamD] = run.reviveMissionCount;
    params[ParamE] = run.missionCount;
    params[ParamF] = result;
    params[ParamG] = run.GetLogCount(GameLogicGlobal::Tp_AdvSkillSelect);
    params[ParamH] = run.GetLogCount(GameLogicGlobal::Tp_AdvCaozuotai);
    params[ParamI] = run.GetLogCount(GameLogicGlobal::Tp_AdvCaibao);
    params[ParamJ] = run.GetLogCount(GameLogicGlobal::Tp_AdvCJJYYJ);
    params[ParamK] = run.GetLogCount(GameLogicGlobal::Tp_AdvGBL);
    _logEvent(ChapterStage_GameEnd, std::move(params), true);

    MgrLog* self = getInstance();
    const std::string battleCountKey = std::string(ChapterConquest_BattleCount) + std::to_string(run.chapterId);
    // Counted before the win check, so lost battles count too and the winning one is included: two
    // losses and then a win report 3 below. The key carries the chapter id, so each chapter has
    // its own count.
    self->AddLogCount(battleCountKey);

    if (result != kResultWin) {
        return;
    }
    const std::optional<int> best = ChapterCompleteAmount(run.chapterId);
    // Sent only for a win that passes the recorded best: with missionCount 10, a best of 9 goes on
    // and a best of 10 returns. Here too the record must not yet hold this win.
    if (!best || *best >= run.missionCount) {
        return;
    }
    const SquadSums squad = SumSquad();
    int attackFlag = 0;
    int hpFlag = 0;
    // Guards the divisions below. With no counted hero, no table or no row for the chapter, both
    // flags stay 0.
    if (squad.heroCount > 0) {
        if (const std::optional<LogChapterConquestConfig> config = ConfigTable::TryLoad<LogChapterConquestConfig>(kConquestConfigPath); config && config->tmpls) {
            for (const LogChapterConquestConfig::LCCInfo& row : *config->tmpls) {
                if (row.chapterId == run.chapterId) {
                    // Integer division drops the remainder: a total attack of 1000 over 3 heroes
                    // is 333, which misses a row asking for 334. The loop does not stop at a
                    // match, so the last row of a chapter decides.
                    attackFlag = squad.attack / squad.heroCount >= row.attack ? 1 : 0;
                    hpFlag = squad.maxHp / squad.heroCount >= row.maxHp ? 1 : 0;
                }
            }
        }
    }
    Engine::Json conquest = Engine::Json::object();
    conquest[ParamA] = run.chapterId;
    conquest[ParamB] = self->GetLogCount(battleCountKey);
    conquest[ParamC] = Account().level;
    conquest[ParamD] = attackFlag;
    conquest[ParamE] = hpFlag;
    _logEvent(Chapter_Conquest, std::move(conquest), true);
}

void MgrLog::LogDeathChapterStage(
    int chapterId, int stageId, const std::string& roomTemplateName, const std::string& monsterTemplateName)
{
    Engine::Json params = StageParams(chapterId, stageId);
    params[ParamC] = roomTemplateName;
    // An empty monster name goes out as the word "null", not as an empty text.
    params[ParamD] = monsterTemplateName.empty() ? std::string("null") : monsterTemplateName;
    MgrLog* self = getInstance();
    if (self->data().firstDeath == 0) {
        // params is copied here because the second event still needs it. The first death in a save
        // sends both events; the saved flag keeps later ones, after a restart too, to the second.
        _logEvent(FirstDeath_ChapterStage, params, true);
        self->data().firstDeath = 1;
        MgrData::getInstance()->SetDirty(DataSaveTag);
    }
    _logEvent(Death_ChapterStage, std::move(params), true);
}

void MgrLog::LogChapterRoomHurt(const std::string& roomTemplateName, const std::string& monsterTemplateName, int hurtCount)
{
    Engine::Json params = Engine::Json::object();
    // The chapter comes from the current run, not from the caller, so this is to be called while
    // that run's data still stands.
    params[ParamA] = GameLogicGlobal::getInstance()->chapterId;
    params[ParamB] = roomTemplateName;
    params[ParamC] = monsterTemplateName;
    params[ParamD] = hurtCount;
    params[ParamE] = roomTemplateName + "-" + monsterTemplateName;
    _logEvent(ChapterRoom_Hurt, std::move(params), true);
}

void MgrLog::LogMonsterWaveSkipTime(
    const std::string& roomTemplateName, const std::string& monsterTemplateName, int waveId, int skipTime)
{
    Engine::Json params = Engine::Json::object();
    params[ParamA] = GameLogicGlobal::getInstance()->chapterId;
    params[ParamB] = roomTemplateName;
    params[ParamC] = monsterTemplateName;
    params[ParamD] = waveId;
    params[ParamE] = skipTime;
    _logEvent(MonsterWave_SkipTime, std::move(params), true);
}

void MgrLog::LogSkillSelect(const std::string& skillPath) { _logEvent(SkillSelect, Engine::Json{{ParamA, skillPath}}, true); }

void MgrLog::LogAcPointConsume() { _logEvent(AcPointConsume, Engine::Json::object(), true); }

void MgrLog::LogDiamondConsume(const std::string& consumeType)
{
    _logEvent(DiamondConsume, Engine::Json{{ParamA, consumeType}}, true);
}

void MgrLog::LogAdvertisement(const std::string& placement)
{
    _logEvent(Advertisement, Engine::Json{{ParamA, placement}}, true);
}

void MgrLog::LogPayment(const std::string& payId) { _logEvent(Payment, Engine::Json{{ParamA, payId}}, true); }

void MgrLog::LogHeroStar(int heroId, int star)
{
    Engine::Json params = Engine::Json::object();
    params[ParamA] = heroId;
    params[ParamB] = star;
    _logEvent(HeroStar, std::move(params), true);
}

void MgrLog::LogEquipFuse(int equipTmplId, int quality)
{
    Engine::Json params = Engine::Json::object();
    params[ParamA] = equipTmplId;
    params[ParamB] = quality;
    _logEvent(EquipFuse, std::move(params), true);
}

void MgrLog::LogEquipUpgrade(int equipTmplId, int quality, int level)
{
    Engine::Json params = Engine::Json::object();
    params[ParamA] = equipTmplId;
    params[ParamB] = quality;
    params[ParamC] = level;
    _logEvent(EquipUpgrade, std::move(params), true);
}

void MgrLog::LogTechnologyUpgrade() { _logEvent(Technology_Upgrade, Engine::Json::object(), true); }

void MgrLog::LogLoginCurrency()
{
    if (_isLoginCurrencyLogged) {
        return;
    }
    _isLoginCurrencyLogged = true;
    // Once per launch: the next runtime logs its own login.
    Engine::AtRuntimeShutdown([] { _isLoginCurrencyLogged = false; });
    // Balances go out as bands from 1 to 4, not as amounts: 20000 coins give 2 and 20001 give 3.
    _logEvent(LoginCurrencyCoin, Engine::Json{{ParamA, CurrencyBucket(Account().coin, 5000, 20000, 50000)}}, true);
    _logEvent(LoginCurrencyDiamond, Engine::Json{{ParamA, CurrencyBucket(Account().diamond, 500, 3000, 10000)}}, true);
}

void MgrLog::LogEnterChapter()
{
    DataLog& record = getInstance()->data();
    // The count stops at the int limit; wrapped to a negative number it would pass the test below
    // again.
    record.enterChapterCount = Utility::SaturatingAdd(record.enterChapterCount, 1);
    MgrData::getInstance()->SetDirty(DataSaveTag);
    // The first five entries each send an achievement named by their number; later ones are only
    // counted. This goes straight to the SDK service, so no common parameters are added.
    if (record.enterChapterCount <= 5) {
        QV::QvMain::Get<QV::SdkService>().LogUnlockedAchievementEvent(
            Utility::TextFormat::Format(EnterChapter_Format, {record.enterChapterCount}));
    }
}

void MgrLog::LogGuide(const MgrGuide::GuideTemplate& tmpl)
{
    QV::QvMain::Get<QV::SdkService>().LogCompletedTutorialEvent(tmpl.name, true);
}

// Each use of the counts must come through here first, since this also fills _logCountMap. The
// work is done once; later calls return the same record.
MgrLog::DataLog& MgrLog::data()
{
    if (_data != nullptr) {
        return *_data;
    }
    _data = MgrData::getInstance()->RegisterSaveData<DataLog>(DataSaveTag, [] { return DataLog{}; });
    if (_data == nullptr) {
        // Another record holds the key: counts are kept for this process only.
        _data = &_unsaved;
    }
    // A record may lack the list. It is created here so that the count methods can dereference it
    // unchecked.
    if (!_data->counts) {
        _data->counts.emplace();
    }
    // The map holds positions rather than pointers, because push_back in AddLogCount may move the
    // list's elements.
    _logCountMap.clear();
    try {
        const std::vector<DataLog::LogCount>& counts = *_data->counts;
        for (size_t i = 0; i < counts.size(); ++i) {
            if (!_logCountMap.emplace(counts[i].countKey, i).second) {
                // Caught just below, where it becomes a quit request. The record is still
                // returned, with the map filled up to the repeated key.
                throw std::runtime_error("count key " + counts[i].countKey + " repeated");
            }
        }
    } catch (const std::exception& e) {
        QV::QvMain::QuitGame(std::string("MgrLog initdata failed ") + e.what());
    }
    return *_data;
}

int MgrLog::GetLogCount(const std::string& countKey)
{
    // data() has to run before the search; until then the map may be empty. An unknown key gives 0
    // and no entry is made for it.
    const DataLog& record = data();
    const auto found = _logCountMap.find(countKey);
    return found == _logCountMap.end() ? 0 : (*record.counts)[found->second].countValue;
}

void MgrLog::AddLogCount(const std::string& countKey)
{
    DataLog& record = data();
    if (const auto found = _logCountMap.find(countKey); found != _logCountMap.end()) {
        int& countValue = (*record.counts)[found->second].countValue;
        countValue = Utility::SaturatingAdd(countValue, 1);
    } else {
        // The position is taken before the push: with 3 entries the new one gets 3, which is where
        // push_back puts it. Swapped, the map would point one past the end.
        _logCountMap.emplace(countKey, record.counts->size());
        record.counts->push_back(DataLog::LogCount{countKey, 1});
    }
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

// The result is how many thresholds were reached, equality included. With thresholds of 60, 120
// and 180, say, a time of 59 gives 0, 120 gives 2 and 500 gives 3. It relies on ascending
// thresholds, as the loop stops at the first one not reached.
int MgrLog::_gameEndTimeBucket(int gameTimeCount)
{
    int bucket = 0;
    for (const int threshold : ChapterStageGameEnd_ParamBColumn) {
        if (gameTimeCount < threshold) {
            break;
        }
        ++bucket;
    }
    return bucket;
}

int MgrLog::_maxChapterId()
{
    const int chapterIdMax = ChapterIdMax();
    static bool forgetPending = false;
    // Registers the reset once per runtime instead of at each event; the handler clears this flag
    // as well, so the next runtime registers its own.
    if (!forgetPending) {
        // Read from this runtime's account: the next runtime may load another one.
        forgetPending = true;
        Engine::AtRuntimeShutdown([] {
            _cacheMaxChapterId = 0;
            forgetPending = false;
        });
    }
    // Climbs from the cached chapter while the next one has a record, even one with 0 stages. With
    // records for 1, 2 and 4 it stops at 2. Without one for chapter 1 it stays 0.
    while (_cacheMaxChapterId < chapterIdMax && ChapterCompleteAmount(_cacheMaxChapterId + 1).has_value()) {
        ++_cacheMaxChapterId;
    }
    return _cacheMaxChapterId;
}

void MgrLog::_addCommonParams(std::string_view eventName, Engine::Json& params)
{
    const int64_t createTime = Account().createTime;
    const int64_t now = Utility::GameDate::GetUnixTime();
    const int64_t dayTime = Utility::GameDate::GetZoneDayTime(Utility::GameDate::kZoneId, static_cast<int32_t>(createTime));
    // Adding dayTime makes the number change at day boundaries rather than 24 hours after
    // creation. With a dayTime of 82800 and 7200 seconds since creation, 90000 / 86400 already
    // gives 1.
    params[ParamGameDay] = static_cast<int32_t>((dayTime + now - createTime) / 86400);

    MgrLog* self = getInstance();
    const std::string countKey(eventName);
    // Read before the increment, so the first sending of an event reports 0 and the second 1.
    params[ParamLogCount] = self->GetLogCount(countKey);
    self->AddLogCount(countKey);

    const int bestChapter = _maxChapterId();
    // 0 means no chapter has a record yet; it is reported as the guide chapter with stage 0.
    params[ParamMaxChapterId] = bestChapter == 0 ? kGuideChapterId : bestChapter;
    params[ParamMaxStageId] = bestChapter == 0 ? 0 : ChapterCompleteAmount(bestChapter).value_or(0);
}

void MgrLog::_logEvent(std::string_view eventName, Engine::Json params, bool common)
{
    // params is this call's own copy, so the additions do not reach the caller's object. With
    // common false, nothing is counted and the saved record stays untouched.
    if (common) {
        _addCommonParams(eventName, params);
    }
    QV::QvMain::Get<QV::SdkService>().LogEvent(std::string(eventName), params);
}

} // namespace Game
