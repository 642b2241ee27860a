/*
 * Serves the shop's three tables, chests, coin packs and daily rewards, and keeps the saved
 * counters that limit their use. Saved chest and daily entries are matched to table rows by
 * position, so row n has id n and entry n. Getters work out what is left at the present time
 * without writing; the Cost methods perform the due reset, count the use and mark the save dirty.
 * Key balances are a separate saved list, found through an index map that _initData builds.
 * Handing out the rewards is left to callers.
 */
#include "progression/shop/MgrShop.h"

#include "account/MgrData.h"
#include "account/MgrMagicPower.h"
#include "account/MgrRoot.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"
#include "progression/MgrChapter.h"
#include "progression/chapter/ChapterCompleteTier.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int32_t kDaySeconds = 86400;

int32_t Now() { return Utility::GameDate::GetUnixTime(); }

// A configured 0 means the default time, so a table cannot express a refresh exactly at midnight.
int32_t RefreshSecond(int configured) { return configured == 0 ? MgrShop::DefaultRefreshTime : configured; }

bool IsNewDay(int32_t now, int32_t since, int32_t refreshSecond)
{
    return Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, since, now, refreshSecond);
}

// Null when the table has no tier list; callers also handle a null from Pick.
template <class T>
const T* TierOf(const std::optional<std::vector<T>>& tiers)
{
    return tiers ? ChapterCompleteTier::Pick(*tiers) : nullptr;
}

// Ids are set from the position, replacing whatever the table held. RowOf and the saved lists rely
// on id n standing at index n - 1.
template <class T>
void NumberRows(std::optional<std::vector<T>>& rows)
{
    if (rows) {
        for (size_t i = 0; i < rows->size(); ++i) {
            (*rows)[i].id = static_cast<int>(i) + 1;
        }
    }
}

template <class T>
const T* RowOf(const std::optional<std::vector<T>>& rows, int id)
{
    // The id is tested before the cast, since 0 or a negative id would turn into a huge index.
    if (!rows || id < 1 || id > static_cast<int>(rows->size())) {
        return nullptr;
    }
    return &(*rows)[static_cast<size_t>(id - 1)];
}

template <class T>
int CountOf(const std::optional<std::vector<T>>& rows)
{
    return rows ? static_cast<int>(rows->size()) : 0;
}

// One saved entry per table row: saved entries keep their place, new rows get empty entries.
template <class T>
bool FitTo(std::optional<std::vector<T>>& saved, int count)
{
    // Returns whether the list changed, so an unchanged save is not marked dirty.
    if (saved && static_cast<int>(saved->size()) == count) {
        return false;
    }
    if (!saved) {
        saved.emplace();
    }
    // Resizing works at the end only. Three saved entries for five rows keep their values and gain
    // two empty ones; for two rows the third is cut off. Rows inserted in the middle of a table
    // would therefore take over the counters of their neighbours.
    saved->resize(static_cast<size_t>(count));
    return true;
}

// Empty when every pack and daily reward grants 0 or more, else the first row that grants less.
std::string NegativeGrant(const MgrShop::ShopConfig& config)
{
    // A missing list counts as having no rows, so it passes the check.
    for (const MgrShop::CoinTemplate& pack : config.coins.value_or(std::vector<MgrShop::CoinTemplate>{})) {
        for (const auto& tier : pack.coinAmounts.value_or(std::vector<MgrShop::CoinTemplate::CoinAmountTmpl>{})) {
            if (tier.coinAmount < 0) {
                return "coins row " + std::to_string(pack.id) + " coinAmount " + std::to_string(tier.coinAmount);
            }
        }
    }
    for (const MgrShop::DailyRewardTemplate& reward :
        config.dailyRewards.value_or(std::vector<MgrShop::DailyRewardTemplate>{})) {
        for (const auto& tier : reward.rewards.value_or(std::vector<MgrShop::DailyRewardTemplate::RewardTmpl>{})) {
            if (tier.commonReward.Amount() < 0) {
                return "dailyRewards row " + std::to_string(reward.id) + " commonReward amount " +
                    std::to_string(tier.commonReward.Amount());
            }
        }
    }
    return std::string();
}

} // namespace

int MgrShop::CoinTemplate::GetCoinAmount() const
{
    const CoinAmountTmpl* tier = TierOf(coinAmounts);
    return tier != nullptr ? tier->coinAmount : 0;
}

const MgrShop::DailyRewardTemplate::RewardTmpl* MgrShop::DailyRewardTemplate::GetRewardTmpl() const
{
    return TierOf(rewards);
}

void MgrShop::_setDirty() { MgrData::getInstance()->SetDirty(DataSaveTag); }

// Loads into a local first and fills the members only after the check, so a rejected table leaves
// all three lists empty and _configLoaded false. The Get templates then return null.
void MgrShop::_initConfig()
{
    if (_configTried) {
        return;
    }
    // Set first, so neither a missing nor a rejected table is loaded a second time.
    _configTried = true;
    std::optional<ShopConfig> config = ConfigTable::TryLoad<ShopConfig>(ConfigPath);
    if (!config) {
        return;
    }
    // Numbering comes before the check because the error text names the row by its id.
    NumberRows(config->baoxiangs);
    NumberRows(config->coins);
    NumberRows(config->dailyRewards);
    if (const std::string negative = NegativeGrant(*config); !negative.empty()) {
        ConfigTable::Broken(std::string("config ") + ConfigPath + " is broken: " + negative);
        return;
    }
    _configLoaded = true;
    // The lists are not changed after this point, so the template pointers handed out stay valid.
    _baoxiangTmpls = std::move(config->baoxiangs);
    _coinTmpls = std::move(config->coins);
    _dailyRewardTmpls = std::move(config->dailyRewards);
}

// After a non-null return all three saved lists exist and the key map is filled, which the methods
// below rely on without testing.
MgrShop::DataShop* MgrShop::_initData()
{
    if (_dataShop != nullptr) {
        return _dataShop;
    }
    _dataShop = MgrData::getInstance()->RegisterSaveData<DataShop>(DataSaveTag, [] { return DataShop{}; });
    if (_dataShop == nullptr) {
        return nullptr;
    }
    _initConfig();
    // Without a table the saved counters are kept as they are, not cut to nothing.
    if (_configLoaded) {
        bool changed = FitTo(_dataShop->boaxiangs, CountOf(_baoxiangTmpls));
        // FitTo stands to the left of the or on purpose: with changed first, a change in the
        // chests would skip fitting the daily rewards.
        changed = FitTo(_dataShop->dailyRewards, CountOf(_dailyRewardTmpls)) || changed;
        if (changed) {
            _setDirty();
        }
    }
    if (!_dataShop->boaxiangs) {
        _dataShop->boaxiangs.emplace();
    }
    if (!_dataShop->dailyRewards) {
        _dataShop->dailyRewards.emplace();
    }
    if (!_dataShop->baoxiangKeys) {
        _dataShop->baoxiangKeys.emplace();
    }
    // The map holds positions and not pointers, because adding a key may move the elements of the
    // list.
    _baoxiangKeyMap.Clear();
    for (size_t i = 0; i < _dataShop->baoxiangKeys->size(); ++i) {
        _baoxiangKeyMap.Set((*_dataShop->baoxiangKeys)[i].id, i);
    }
    return _dataShop;
}

const MgrShop::BaoxiangTemplate* MgrShop::GetBaoxiangTemplate(int id)
{
    _initConfig();
    return RowOf(_baoxiangTmpls, id);
}

const MgrShop::CoinTemplate* MgrShop::GetCoinTemplate(int id)
{
    _initConfig();
    return RowOf(_coinTmpls, id);
}

const MgrShop::DailyRewardTemplate* MgrShop::GetDailyRewardTemplate(int id)
{
    _initConfig();
    return RowOf(_dailyRewardTmpls, id);
}

int MgrShop::baoxiangTmplAmount()
{
    _initConfig();
    return CountOf(_baoxiangTmpls);
}

int MgrShop::coinTmplAmount()
{
    _initConfig();
    return CountOf(_coinTmpls);
}

int MgrShop::dailyRewardTmplAmount()
{
    _initConfig();
    return CountOf(_dailyRewardTmpls);
}

MgrShop::ShopBaoxiang* MgrShop::GetDataShopBaoxiang(int baoxiangId)
{
    DataShop* data = _initData();
    // Tested against the saved list, not the table, since the two may differ in length while no
    // table is loaded.
    if (data == nullptr || baoxiangId < 1 || baoxiangId > static_cast<int>(data->boaxiangs->size())) {
        return nullptr;
    }
    return &(*data->boaxiangs)[static_cast<size_t>(baoxiangId - 1)];
}

MgrShop::ShopDailyReward* MgrShop::GetDataShopDailyReward(int dailyRewardId)
{
    DataShop* data = _initData();
    if (data == nullptr || dailyRewardId < 1 || dailyRewardId > static_cast<int>(data->dailyRewards->size())) {
        return nullptr;
    }
    return &(*data->dailyRewards)[static_cast<size_t>(dailyRewardId - 1)];
}

// Worked out on each call and not saved, so a changed magic power counts at once for the running
// period.
int MgrShop::_baoxiangAdvTotal(const BaoxiangTemplate& tmpl) const
{
    return MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_BaoxiangAdvAmount_Add, tmpl.advAmount, tmpl.advId);
}

// Until an end is stored, the first period runs from the creation of the account: created at 1000
// with a refreshValue of 3600, it ends at 4600.
int32_t MgrShop::_timedPeriodEnd(const BaoxiangTemplate& tmpl, const ShopBaoxiang& data)
{
    if (data.refreshTime != 0) {
        return data.refreshTime;
    }
    return Utility::SaturatingAdd(MgrRoot::getInstance()->dataRoot->createTime, tmpl.refreshValue);
}

// Finds the day's midnight and adds the refresh second. With refreshSecond 18000, a time 10000
// seconds into the day gets 8000 seconds later; 20000 seconds in, it gets 84400 seconds later.
// Exactly at the refresh second the answer is the next day.
int32_t MgrShop::_nextDailyRefresh(int32_t now, int32_t refreshSecond)
{
    const int32_t d = Utility::GameDate::GetZoneDayTime(MgrRoot::DailyTimeZone, now);
    const int32_t today = Utility::SaturatingAdd(Utility::SaturatingSub(now, d), refreshSecond);
    return d < refreshSecond ? today : Utility::SaturatingAdd(today, kDaySeconds);
}

int MgrShop::GetBaoxiangAdvAmount(const BaoxiangTemplate& tmpl)
{
    const ShopBaoxiang* data = GetDataShopBaoxiang(tmpl.id);
    if (data == nullptr) {
        return 0;
    }
    const int total = _baoxiangAdvTotal(tmpl);
    const int32_t now = Now();
    // The saved refreshTime means different things by type: for Tp_Time it is the end of the
    // period, for Tp_Daily the moment of the last reset. In both, a period that has run out gives
    // the full total while the stored count stays untouched.
    switch (tmpl.refreshType) {
    case BaoxiangTemplate::Tp_Time:
        return now < _timedPeriodEnd(tmpl, *data) ? Utility::SaturatingSub(total, data->advAmount) : total;
    case BaoxiangTemplate::Tp_Daily:
        return IsNewDay(now, data->refreshTime, RefreshSecond(tmpl.refreshParam)) ? total
                                                                                  : Utility::SaturatingSub(total, data->advAmount);
    default:
        return 0;
    }
}

int32_t MgrShop::GetBaoxiangAdvNextRefreshTime(const BaoxiangTemplate& tmpl)
{
    const ShopBaoxiang* data = GetDataShopBaoxiang(tmpl.id);
    if (data == nullptr) {
        return 0;
    }
    const int32_t now = Now();
    switch (tmpl.refreshType) {
    case BaoxiangTemplate::Tp_Time: {
        const int32_t end = _timedPeriodEnd(tmpl, *data);
        // Past the end, this takes the same step as CostBaoxiangAdvAmount does when it opens the
        // next period.
        return now < end ? end : Utility::SaturatingAdd(end, tmpl.refreshParam);
    }
    case BaoxiangTemplate::Tp_Daily:
        return _nextDailyRefresh(now, RefreshSecond(tmpl.refreshParam));
    default:
        return 0;
    }
}

// Counts one use and opens a new period if the old one has run out. It does not test whether uses
// remain; GetBaoxiangAdvAmount answers that.
void MgrShop::CostBaoxiangAdvAmount(const BaoxiangTemplate& tmpl)
{
    ShopBaoxiang* data = GetDataShopBaoxiang(tmpl.id);
    if (data == nullptr) {
        return;
    }
    const int32_t now = Now();
    if (tmpl.refreshType == BaoxiangTemplate::Tp_Time) {
        const int32_t end = _timedPeriodEnd(tmpl, *data);
        if (now < end) {
            data->advAmount = Utility::SaturatingAdd(data->advAmount, 1);
        } else {
            // This use is the first of the new period, so the count starts at 1 and not at 0. The
            // next end is counted from the old end, not from now.
            data->advAmount = 1;
            data->refreshTime = Utility::SaturatingAdd(end, tmpl.refreshParam);
        }
        // Using up the total pushes the end back by a full period. With now 5000, a stored end of
        // 6000 and a refreshParam of 3600, the new end is 9600.
        if (data->advAmount >= _baoxiangAdvTotal(tmpl)) {
            // The stored end as it stands: 0 while none was stored, so the period runs from now.
            data->refreshTime = Utility::SaturatingAdd(std::max(now, data->refreshTime), tmpl.refreshParam);
        }
    } else if (tmpl.refreshType == BaoxiangTemplate::Tp_Daily) {
        // The moment of use is stored as the reset, so later uses before the next daily refresh
        // fall into the same day and add up.
        if (IsNewDay(now, data->refreshTime, RefreshSecond(tmpl.refreshParam))) {
            data->advAmount = 1;
            data->refreshTime = now;
        } else {
            data->advAmount = Utility::SaturatingAdd(data->advAmount, 1);
        }
    } else {
        // Other refresh types keep no count, so nothing is written or marked dirty.
        return;
    }
    _setDirty();
}

// One free claim a day, plus whatever the magic power for this advId adds.
int MgrShop::_dailyFreePerDay(const DailyRewardTemplate& tmpl)
{
    return Utility::SaturatingAdd(
        1, MgrMagicPower::getInstance()->GetMagicPower(MgrMagicPower::Tp_DailyRewardAdvAmount_Add, tmpl.advId));
}

int MgrShop::GetDailyRewardAdvAmount(const DailyRewardTemplate& tmpl)
{
    const ShopDailyReward* data = GetDataShopDailyReward(tmpl.id);
    // Counts from an earlier day read as 0 here; the stored values are cleared by the next
    // CostDailyRewardAdvAmount.
    if (data == nullptr || IsNewDay(Now(), data->refreshTime, RefreshSecond(tmpl.refreshDailyTime))) {
        return 0;
    }
    return data->advAmount;
}

int MgrShop::GetDailyRewardFreeAmount(const DailyRewardTemplate& tmpl)
{
    const ShopDailyReward* data = GetDataShopDailyReward(tmpl.id);
    if (data == nullptr || IsNewDay(Now(), data->refreshTime, RefreshSecond(tmpl.refreshDailyTime))) {
        return 0;
    }
    return data->freeAmount;
}

int MgrShop::GetDailyRewardAdvLeftAmount(const DailyRewardTemplate& tmpl)
{
    return Utility::SaturatingSub(tmpl.advAmount, GetDailyRewardAdvAmount(tmpl));
}

int MgrShop::GetDailyRewardFreeLeftAmount(const DailyRewardTemplate& tmpl)
{
    return Utility::SaturatingSub(_dailyFreePerDay(tmpl), GetDailyRewardFreeAmount(tmpl));
}

int MgrShop::GetDailyRewardLeftAmount(const DailyRewardTemplate& tmpl)
{
    // Free and adv claims are limited separately: with 1 free and 3 adv claims a day and only the
    // free one used, 0 + 3 = 3 remain.
    return Utility::SaturatingAdd(GetDailyRewardAdvLeftAmount(tmpl), GetDailyRewardFreeLeftAmount(tmpl));
}

int32_t MgrShop::GetDailyRewardAdvNextRefreshTime(const DailyRewardTemplate& tmpl)
{
    return _nextDailyRefresh(Now(), RefreshSecond(tmpl.refreshDailyTime));
}

// True when the next claim is the critical one, so ask before CostDailyRewardAdvAmount, which
// moves the count on. A tier with extraCriticalTimes 0 is never critical.
bool MgrShop::IsDailyRewardOnCritical(const DailyRewardTemplate& tmpl)
{
    const ShopDailyReward* data = GetDataShopDailyReward(tmpl.id);
    const DailyRewardTemplate::RewardTmpl* tier = tmpl.GetRewardTmpl();
    return data != nullptr && tier != nullptr && data->extraCriticalCount > 0 &&
        data->extraCriticalCount == tier->extraCriticalTimes;
}

void MgrShop::CostDailyRewardAdvAmount(const DailyRewardTemplate& tmpl)
{
    ShopDailyReward* data = GetDataShopDailyReward(tmpl.id);
    if (data == nullptr) {
        return;
    }
    const int32_t now = Now();
    // The reset has to come before the choice between free and adv below, or yesterday's free
    // claims would make today's first one count as adv. extraCriticalCount is left out, so
    // progress towards a critical claim lasts across days.
    if (IsNewDay(now, data->refreshTime, RefreshSecond(tmpl.refreshDailyTime))) {
        data->freeAmount = 0;
        data->advAmount = 0;
        data->refreshTime = now;
    }
    // Free claims are used up first; only then do claims count as adv.
    if (data->freeAmount < _dailyFreePerDay(tmpl)) {
        data->freeAmount = Utility::SaturatingAdd(data->freeAmount, 1);
    } else {
        data->advAmount = Utility::SaturatingAdd(data->advAmount, 1);
    }
    data->extraCriticalCount = Utility::SaturatingAdd(data->extraCriticalCount, 1);
    const DailyRewardTemplate::RewardTmpl* tier = tmpl.GetRewardTmpl();
    // With extraCriticalTimes 3 the count goes 1, 2, 3, and the claim made at 3 takes it to 4 and
    // back to 0, so every fourth claim is critical. Without a tier the limit is 0 and the count
    // returns to 0 each time.
    if (data->extraCriticalCount > (tier != nullptr ? tier->extraCriticalTimes : 0)) {
        data->extraCriticalCount = 0;
    }
    _setDirty();
}

// A key id that was never added counts as 0, and asking for it creates no entry.
int MgrShop::GetBaoxiangKeyAmount(int keyId)
{
    DataShop* data = _initData();
    const size_t* at = data != nullptr ? _baoxiangKeyMap.Find(keyId) : nullptr;
    return at != nullptr ? (*data->baoxiangKeys)[*at].value : 0;
}

bool MgrShop::IsBaoxiangKeyEnough(int keyId, int needAmount) { return GetBaoxiangKeyAmount(keyId) >= needAmount; }

// Subtracts without comparing against the balance; that test is IsBaoxiangKeyEnough. An unknown
// key id changes nothing and does not dirty the save.
void MgrShop::CostBaoxiangKey(int keyId, int needAmount)
{
    DataShop* data = _initData();
    const size_t* at = data != nullptr ? _baoxiangKeyMap.Find(keyId) : nullptr;
    if (at == nullptr) {
        return;
    }
    ShopBaoxiangKey& key = (*data->baoxiangKeys)[*at];
    key.value = Utility::SaturatingSub(key.value, needAmount);
    _setDirty();
}

void MgrShop::AddBaoxiangKey(int keyId, int amount)
{
    DataShop* data = _initData();
    if (data == nullptr) {
        return;
    }
    if (const size_t* at = _baoxiangKeyMap.Find(keyId)) {
        ShopBaoxiangKey& key = (*data->baoxiangKeys)[*at];
        key.value = Utility::SaturatingAdd(key.value, amount);
    } else {
        data->baoxiangKeys->push_back(ShopBaoxiangKey{keyId, amount});
        // The map must learn the new position together with the push, or the next AddBaoxiangKey
        // would append a second entry for the same key. After the push the new entry sits at size
        // - 1.
        _baoxiangKeyMap.Set(keyId, data->baoxiangKeys->size() - 1);
    }
    _setDirty();
}

} // namespace Game
