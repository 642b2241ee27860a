/*
 * Keeps one saved record for the current refresh day: a bit set of bought gifts and the isDoted
 * flag. Reads never change the record; they answer false once its day is over. Writes go through
 * _today, which clears a stale record first, and then mark the save dirty. The gift table is
 * loaded once, and its positions are the bit numbers.
 */
#include "progression/gift/MgrDailyGift.h"

#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "progression/MgrChapter.h"
#include "progression/chapter/ChapterCompleteTier.h"

#include <string>

namespace Game {

const MgrDailyGift::DailyGiftRewardTemplate::DailyGiftReward* MgrDailyGift::DailyGiftRewardTemplate::CaculateDailyGiftReward() const
{
    return rewards ? ChapterCompleteTier::Pick(*rewards) : nullptr;
}

void MgrDailyGift::_initTmpl()
{
    if (_config) {
        return;
    }
    // A failed load is kept as an empty table, so it is not tried again, and GetDailyGiftTmpls can
    // dereference tmpls unchecked.
    _config = ConfigTable::Load<DailyGiftConfig>(ConfigPath).value_or(DailyGiftConfig{});
    if (!_config->tmpls) {
        _config->tmpls.emplace();
    }
    if (_config->tmpls->size() > static_cast<size_t>(MaxGifts)) {
        ConfigTable::Broken(std::string("config ") + ConfigPath + " holds more than 31 gifts");
        _config->tmpls->resize(static_cast<size_t>(MaxGifts));
    }
    for (size_t i = 0; i < _config->tmpls->size(); ++i) {
        (*_config->tmpls)[i].index = static_cast<int32_t>(i);
    }
}

MgrDailyGift::DailyGiftData* MgrDailyGift::_initData()
{
    if (_dailyGiftData == nullptr) {
        _dailyGiftData = MgrData::getInstance()->RegisterSaveData<DailyGiftData>(DataSaveTag, [] { return DailyGiftData{}; });
    }
    return _dailyGiftData;
}

bool MgrDailyGift::_isNewDay(int32_t now)
{
    // Reads _dailyGiftData directly, so _initData must have returned non-null before this is
    // called.
    return Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, _dailyGiftData->dailyRefreshTime, now, MgrRoot::DailyRefreshTime);
}

const std::vector<MgrDailyGift::DailyGiftRewardTemplate>& MgrDailyGift::GetDailyGiftTmpls()
{
    _initTmpl();
    return *_config->tmpls;
}

const MgrDailyGift::DailyGiftRewardTemplate* MgrDailyGift::GetDailyGiftTmpl(const std::string& payId)
{
    for (const DailyGiftRewardTemplate& tmpl : GetDailyGiftTmpls()) {
        if (tmpl.buyType == DailyGiftRewardTemplate::Tp_Payment && tmpl.buyParam == payId) {
            return &tmpl;
        }
    }
    return nullptr;
}

bool MgrDailyGift::IsDailyGiftSelled(int index)
{
    // The order matters: the null test must come before _isNewDay. On a new day yesterday's bits
    // are ignored here, not cleared.
    if (index < 0 || index >= MaxGifts || _initData() == nullptr || _isNewDay(Utility::GameDate::GetUnixTime())) {
        return false;
    }
    // With gifts 0 and 3 bought the set is 9: index 3 gives 9 >> 3 = 1, so bought; index 1 gives
    // 4, whose low bit is 0.
    return (static_cast<uint32_t>(_dailyGiftData->dailySelled) >> index & 1u) != 0;
}

MgrDailyGift::DailyGiftData* MgrDailyGift::_today()
{
    if (_initData() == nullptr) {
        return nullptr;
    }
    const int32_t now = Utility::GameDate::GetUnixTime();
    // Both fields belong to the same day, so they are cleared together with the new time stamp.
    // Marking the save dirty is left to the caller, which does it after its own change.
    if (_isNewDay(now)) {
        _dailyGiftData->dailyRefreshTime = now;
        _dailyGiftData->dailySelled = 0;
        _dailyGiftData->isDoted = false;
    }
    return _dailyGiftData;
}

void MgrDailyGift::SetDailyGiftSelled(int index)
{
    if (index < 0 || index >= MaxGifts) {
        return;
    }
    if (DailyGiftData* data = _today()) {
        // The shift is done unsigned; with index at most 30 the sign bit of the saved value is
        // never set here.
        data->dailySelled = static_cast<int32_t>(static_cast<uint32_t>(data->dailySelled) | (1u << index));
        MgrData::getInstance()->SetDirty(DataSaveTag);
    }
}

bool MgrDailyGift::IsDoted()
{
    if (_initData() == nullptr || _isNewDay(Utility::GameDate::GetUnixTime())) {
        return false;
    }
    return _dailyGiftData->isDoted;
}

void MgrDailyGift::SetDoted()
{
    if (DailyGiftData* data = _today()) {
        data->isDoted = true;
        MgrData::getInstance()->SetDirty(DataSaveTag);
    }
}

} // namespace Game
