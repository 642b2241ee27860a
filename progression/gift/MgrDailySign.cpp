/*
 * Moves a saved position, turn and days signed in it, through turn tables that are loaded on
 * demand and cached by turn number. DoSign first checks the refresh day, then settles on a turn
 * that still has an unsigned day, and only then advances the position and stamps the time. It
 * returns the day's row and leaves granting the drop to the caller.
 */
#include "progression/gift/MgrDailySign.h"

#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/config/TextFormat.h"
#include "framework/container/Int32.h"

namespace Game {

void MgrDailySign::_initTmpl(int32_t turnId)
{
    if (_dailySignCfgMap.count(turnId) != 0) {
        return;
    }
    std::optional<DailySignConfig> config =
        ConfigTable::TryLoad<DailySignConfig>(Utility::TextFormat::Format(ConfigPathFormat, {turnId}));
    // Only tables with a row list enter the map, which lets DoSign dereference tmpls without a
    // check.
    if (!config || !config->tmpls) {
        return;
    }
    for (size_t i = 0; i < config->tmpls->size(); ++i) {
        (*config->tmpls)[i].id = static_cast<int32_t>(i) + 1;
        (*config->tmpls)[i].turnId = turnId;
    }
    _dailySignCfgMap.emplace(turnId, std::move(*config));
}

MgrDailySign::DataDailySign* MgrDailySign::_initData()
{
    if (_dataDailySign == nullptr) {
        _dataDailySign = MgrData::getInstance()->RegisterSaveData<DataDailySign>(DataSaveTag, [] { return DataDailySign{}; });
    }
    if (_dataDailySign != nullptr) {
        _initTmpl(_dataDailySign->tmplTurnId);
    }
    return _dataDailySign;
}

MgrDailySign::DataDailySign* MgrDailySign::dataDailySign() { return _initData(); }

const MgrDailySign::DailySignConfig* MgrDailySign::GetDailySignTemplate(int32_t turnId)
{
    _initTmpl(turnId);
    const auto found = _dailySignCfgMap.find(turnId);
    return found == _dailySignCfgMap.end() ? nullptr : &found->second;
}

const MgrDailySign::DailySignTemplate* MgrDailySign::DoSign()
{
    DataDailySign* data = _initData();
    if (data == nullptr) {
        return nullptr;
    }
    const int32_t now = Utility::GameDate::GetUnixTime();
    if (!Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, data->signRefreshTime, now, MgrRoot::DailyRefreshTime)) {
        return nullptr;
    }
    const DailySignConfig* table = nullptr;
    // Skips turns with no day left at the saved count, such as an empty table or one now shorter
    // than the count.
    while (true) {
        table = GetDailySignTemplate(data->tmplTurnId);
        if (table == nullptr) {
            return nullptr;
        }
        // A negative count from the save reads as the turn's start.
        if (data->signDayCount < 0) {
            data->signDayCount = 0;
        }
        if (data->signDayCount < static_cast<int32_t>(table->tmpls->size())) {
            break;
        }
        data->tmplTurnId = Utility::SaturatingAdd(data->tmplTurnId, 1);
        data->signDayCount = 0;
        // Marked here because the next turn may have no table; the function would then return
        // without reaching the later SetDirty.
        MgrData::getInstance()->SetDirty(DataSaveTag);
    }
    // Points into the cached map, whose elements stay in place, so the row remains valid after the
    // position moves to another turn.
    const DailySignTemplate* day = &(*table->tmpls)[static_cast<size_t>(data->signDayCount)];
    ++data->signDayCount;
    // In a seven-day turn 0, a count of 6 signs element 6 and becomes 7, so the position moves to
    // turn 1 with count 0.
    if (data->signDayCount >= static_cast<int32_t>(table->tmpls->size())) {
        data->tmplTurnId = Utility::SaturatingAdd(data->tmplTurnId, 1);
        data->signDayCount = 0;
    }
    // Stamped only on a successful sign, so a call that finds no table does not use up the day.
    data->signRefreshTime = now;
    MgrData::getInstance()->SetDirty(DataSaveTag);
    return day;
}

} // namespace Game
