/*
 * Works out how many uses of an offer remain today from the config's daily amount, the saved use
 * count and the uses still held in memory. GetDailyAdvAmount is the entry point: it loads the save
 * record on first use, starts the new day and then does the subtraction. CostDailyAdvAmount goes
 * through it before taking a use, and CommitDailyAdv later moves the held uses into the record.
 */
#include "account/MgrDailyAdv.h"

#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"

#include <algorithm>
#include <string>

namespace Game {

const MgrDailyAdv::DailyAdvTemplate* MgrDailyAdv::GetDailyAdvTemplate(int id)
{
    // Filled before the config is read, so a failed load leaves an empty table that is not read
    // again, and each id then counts as unknown.
    if (!_dailyAdvTmpls) {
        _dailyAdvTmpls.emplace();
        const std::optional<DailyAdvConfig> config = ConfigTable::Load<DailyAdvConfig>(ConfigPath);
        if (config && config->tmpls) {
            for (const DailyAdvTemplate& tmpl : *config->tmpls) {
                if (!_dailyAdvTmpls->emplace(tmpl.id, tmpl).second) {
                    ConfigTable::Broken(std::string("config ") + ConfigPath + " lists quota " + std::to_string(tmpl.id) + " twice");
                    break;
                }
            }
        }
    }
    const auto found = _dailyAdvTmpls->find(id);
    return found == _dailyAdvTmpls->end() ? nullptr : &found->second;
}

void MgrDailyAdv::_initData()
{
    if (_dataSave != nullptr) {
        return;
    }
    _dataSave = MgrData::getInstance()->RegisterSaveData<DailyAdvDataSave>(DataSaveTag, [] { return DailyAdvDataSave{}; });
    if (_dataSave == nullptr) {
        return;
    }
    // The other methods dereference usedDatas without checking it, so it must hold a list from
    // here on.
    if (!_dataSave->usedDatas) {
        _dataSave->usedDatas.emplace();
    }
    _usedAdvDatas.Clear();
    const std::vector<DailyAdvData>& used = *_dataSave->usedDatas;
    // Positions are kept rather than pointers, because adding a record can move the whole list.
    for (size_t i = 0; i < used.size(); ++i) {
        _usedAdvDatas.Set(used[i].id, i);
    }
    _tempUsedAdv.Clear();
}

int MgrDailyAdv::GetDailyAdvAmount(int id)
{
    _initData();
    const DailyAdvTemplate* tmpl = GetDailyAdvTemplate(id);
    if (tmpl == nullptr || _dataSave == nullptr) {
        return 0;
    }
    const int32_t now = Utility::GameDate::GetUnixTime();
    // Uses still held in memory belong to the old day too, so they go together with the saved
    // ones.
    if (Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, _dataSave->refreshTime, now, MgrRoot::DailyRefreshTime)) {
        _dataSave->refreshTime = now;
        _dataSave->usedDatas->clear();
        _usedAdvDatas.Clear();
        _tempUsedAdv.Clear();
        MgrData::getInstance()->SetDirty(DataSaveTag);
    }
    // An amount of 3 with 1 saved and 1 held use leaves 1. The result can be negative when the
    // config amount is below what was used: 2 less 3 gives -1.
    int left = tmpl->dailyAmount;
    if (const size_t* at = _usedAdvDatas.Find(id)) {
        // A negative count in the save is not a refund.
        left = Utility::SaturatingSub(left, std::max(0, (*_dataSave->usedDatas)[*at].usedCount));
    }
    if (const int* delayed = _tempUsedAdv.Find(id)) {
        left = Utility::SaturatingSub(left, *delayed);
    }
    return left;
}

void MgrDailyAdv::CostDailyAdvAmount(int id, bool delayCommit)
{
    // A positive amount also proves that the save record is loaded, which _addUsed relies on.
    if (GetDailyAdvAmount(id) <= 0) {
        return;
    }
    if (delayCommit) {
        const int* delayed = _tempUsedAdv.Find(id);
        _tempUsedAdv.Set(id, Utility::SaturatingAdd(delayed != nullptr ? *delayed : 0, 1));
        return;
    }
    _addUsed(id, 1);
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

void MgrDailyAdv::CommitDailyAdv()
{
    if (_tempUsedAdv.empty() || _dataSave == nullptr) {
        return;
    }
    for (const auto& [id, count] : _tempUsedAdv) {
        _addUsed(id, count);
    }
    _tempUsedAdv.Clear();
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

// Leaves marking the key dirty to the caller, so that a commit of several quotas marks it once.
void MgrDailyAdv::_addUsed(int id, int count)
{
    std::vector<DailyAdvData>& used = *_dataSave->usedDatas;
    if (const size_t* at = _usedAdvDatas.Find(id)) {
        used[*at].usedCount = Utility::SaturatingAdd(used[*at].usedCount, count);
        return;
    }
    used.push_back(DailyAdvData{id, count});
    _usedAdvDatas.Set(id, used.size() - 1);
}

} // namespace Game
