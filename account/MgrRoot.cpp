/*
 * Holds the account's level, experience, currencies and opened functions in one saved record,
 * governed by the Config/Root table. acPoint has no running timer: its growth is worked out from
 * acPointTime when it is tested or spent. AddExp raises the level, while DoGameLevelReward
 * separately pays one outstanding level per call. The delayShow amounts are held back from the
 * displayed balances only; the saved balances do not change with them.
 */
#include "account/MgrRoot.h"

#include "account/MgrData.h"
#include "account/MgrServer.h"
#include "engine/Log.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/container/IdBitSet.h"
#include "framework/container/Int32.h"

#include <algorithm>

namespace Game {

namespace {

// Ordinary ids use 31 bits of each word, which leaves the top bit free; in word 0 that bit is the
// flag of id 0.
constexpr int kFuncBitsPerWord = 31;
constexpr int kFuncIdZeroBit = 31;

int32_t Now() { return Utility::GameDate::GetUnixTime(); }

} // namespace

MgrRoot::MgrRoot()
{
    if (std::optional<RootTemplate> tmpl = ConfigTable::Load<RootTemplate>("Config/Root")) {
        rootTmpl = std::move(*tmpl);
        // The period is a divisor in _acPointPeriods, which therefore tests it again before
        // dividing.
        if (rootTmpl.acPointAddTime <= 0) {
            ConfigTable::Broken("Config/Root acPointAddTime must be above 0");
        }
    }
    rootTmpl.CaculateNextDescLevels();
    dataRoot = MgrData::getInstance()->RegisterSaveData<DataRoot>(DataSaveTag, [] { return DataRoot(); });
    _readNegativeCurrenciesAsZero();
    // Levels count from 1, because the row of a level is found at index level - 1.
    if (dataRoot->level <= 0) {
        dataRoot->level = 1;
    }
    // Copied after the repair above. AddExp leaves both copies alone, so they keep the earlier
    // values until something else updates them.
    showLevel = dataRoot->level;
    showExp = dataRoot->exp;
}

void MgrRoot::_readNegativeCurrenciesAsZero()
{
    const struct {
        int32_t DataRoot::*field;
        const char* name;
    } currencies[] = {{&DataRoot::coin, "coin"}, {&DataRoot::diamond, "diamond"}, {&DataRoot::aether, "aether"},
        {&DataRoot::iron, "iron"}, {&DataRoot::acPoint, "acPoint"}};
    // Pointers to members let one loop treat the five fields alike, and the paired name tells the
    // log which one was negative.
    for (const auto& currency : currencies) {
        int32_t& value = (*dataRoot).*currency.field;
        if (value < 0) {
            Engine::Debug::LogError(std::string("MgrRoot ") + DataSaveTag + " holds " + currency.name + " " +
                std::to_string(value) + ", read as 0");
            value = 0;
        }
    }
}

void MgrRoot::SetDirty() { MgrData::getInstance()->SetDirty(DataSaveTag); }

// Like the other Cost methods, subtracts without asking whether the balance covers need; that has
// to be settled before the call.
void MgrRoot::CostCoin(int32_t need)
{
    dataRoot->coin = Utility::SaturatingSub(dataRoot->coin, need);
    SetDirty();
}

void MgrRoot::CostDiamond(int32_t need)
{
    dataRoot->diamond = Utility::SaturatingSub(dataRoot->diamond, need);
    SetDirty();
}

void MgrRoot::CostAether(int32_t need)
{
    dataRoot->aether = Utility::SaturatingSub(dataRoot->aether, need);
    SetDirty();
}

void MgrRoot::CostIron(int32_t need)
{
    dataRoot->iron = Utility::SaturatingSub(dataRoot->iron, need);
    SetDirty();
}

// Counts the whole periods since acPointTime: from 1000 to 1700 with a period of 300 it is 2. A
// clock at or before acPointTime gives 0. The difference is taken in 64 bits so that it cannot
// overflow.
int32_t MgrRoot::_acPointPeriods(int32_t now) const
{
    // A table without a positive period has already asked to quit; it regenerates nothing.
    if (rootTmpl.acPointAddTime <= 0 || now <= dataRoot->acPointTime) {
        return 0;
    }
    return static_cast<int32_t>((static_cast<int64_t>(now) - dataRoot->acPointTime) / rootTmpl.acPointAddTime);
}

bool MgrRoot::IsAcPointEnough(int32_t need) const
{
    const int32_t realMax = rootTmpl.GetRealAcPointMax();
    // A balance at or above the maximum counts in full; the cap below would read 130 as 100 when
    // the maximum is 100.
    if (dataRoot->acPoint >= realMax) {
        return dataRoot->acPoint >= need;
    }
    // Works out the same growth as CostAcPoint but stores nothing, so asking never moves the
    // timer.
    const int64_t regen = dataRoot->acPoint + static_cast<int64_t>(rootTmpl.acPointAdd) * _acPointPeriods(Now());
    return std::min<int64_t>(realMax, regen) >= need;
}

// Credits the growth first, then moves the timer, then subtracts. With maximum 30, 10 points, 1
// point per 300 seconds and acPointTime 1000, spending 5 at 1700 credits 2 points, moves the timer
// to 1600 and leaves 7. The remaining 100 seconds count towards the next point.
void MgrRoot::CostAcPoint(int32_t need)
{
    const int32_t now = Now();
    const int32_t realMax = rootTmpl.GetRealAcPointMax();
    if (now < dataRoot->acPointTime) {
        // The device clock went back: count from now rather than take points away.
        dataRoot->acPointTime = now;
    }
    const int32_t periods = _acPointPeriods(now);
    if (dataRoot->acPoint < realMax) {
        const int64_t regen = dataRoot->acPoint + static_cast<int64_t>(periods) * rootTmpl.acPointAdd;
        dataRoot->acPoint = static_cast<int32_t>(std::min<int64_t>(realMax, regen));
    }
    // Whole periods only: the part of a period already elapsed is kept.
    dataRoot->acPointTime =
        Utility::SaturateToInt32(dataRoot->acPointTime + static_cast<int64_t>(periods) * rootTmpl.acPointAddTime);
    // At the maximum the part period is dropped, so growth after this spend begins with a whole
    // period. The test has to come before the subtraction, which may bring the balance below the
    // maximum.
    if (dataRoot->acPoint >= realMax) {
        dataRoot->acPointTime = now;
    }
    dataRoot->acPoint = Utility::SaturatingSub(dataRoot->acPoint, need);
    SetDirty();
}

int32_t MgrRoot::GetAcPointAdvCount() const
{
    // On a new refresh day the full daily count is answered without being stored; CostAdvCount
    // does the actual reset.
    if (Utility::GameDate::IsZoneNewRefreshDay(DailyTimeZone, dataRoot->acPointAdvTime, Now(), DailyRefreshTime)) {
        return rootTmpl.acPointAdvDaily;
    }
    return dataRoot->acPointAdvCount;
}

void MgrRoot::CostAdvCount()
{
    const int32_t now = Now();
    if (Utility::GameDate::IsZoneNewRefreshDay(DailyTimeZone, dataRoot->acPointAdvTime, now, DailyRefreshTime)) {
        dataRoot->acPointAdvCount = rootTmpl.acPointAdvDaily;
        // Stamping the time with the reset keeps a second use on the same day from refilling the
        // count. With 5 a day, the first use leaves 4 and the next 3.
        dataRoot->acPointAdvTime = now;
    }
    dataRoot->acPointAdvCount = Utility::SaturatingSub(dataRoot->acPointAdvCount, 1);
    SetDirty();
}

const RootTemplate::LevelExpInfo* MgrRoot::GetGameLevelTemplate(int32_t level) const
{
    // No table, a level below 1 and a level past the last row all give null, which
    // GetGameLevelUpgradeExp turns into 0.
    if (!rootTmpl.levelExps || level < 1 || static_cast<size_t>(level) > rootTmpl.levelExps->size()) {
        return nullptr;
    }
    return &(*rootTmpl.levelExps)[static_cast<size_t>(level) - 1];
}

int32_t MgrRoot::GetGameLevelUpgradeExp(int32_t level) const
{
    const RootTemplate::LevelExpInfo* row = GetGameLevelTemplate(level);
    return row != nullptr ? row->maxExp : 0;
}

bool MgrRoot::AddExp(int32_t exp)
{
    DataRoot& root = *dataRoot;
    root.exp = Utility::SaturatingAdd(root.exp, exp);
    bool levelUp = false;
    if (rootTmpl.levelExps) {
        const auto& rows = *rootTmpl.levelExps;
        // One call can pass several levels and carries the rest over. With rows of 100 and 150,
        // level 1 holding 80 and gaining 200 has 280, then 180 at level 2, then 30 at level 3. The
        // bound is tested before each row is read; past the last row experience just accumulates.
        while (root.level >= 1 && static_cast<size_t>(root.level) <= rows.size() &&
            root.exp >= rows[static_cast<size_t>(root.level) - 1].maxExp) {
            root.exp = Utility::SaturatingSub(root.exp, rows[static_cast<size_t>(root.level) - 1].maxExp);
            root.level = Utility::SaturatingAdd(root.level, 1);
            levelUp = true;
        }
    }
    SetDirty();
    return levelUp;
}

void MgrRoot::DoGameLevelReward(bool isDouble)
{
    DataRoot& root = *dataRoot;
    // levelRewarded is both the number of levels paid and the index of the next row. At level 4
    // with 1 paid, this call pays row 1; once 3 are paid, nothing is due.
    if (root.levelRewarded >= root.level - 1 || !rootTmpl.levelExps || root.levelRewarded < 0 ||
        static_cast<size_t>(root.levelRewarded) >= rootTmpl.levelExps->size()) {
        return;
    }
    const RootTemplate::LevelExpInfo& row = (*rootTmpl.levelExps)[static_cast<size_t>(root.levelRewarded)];
    if (row.rewardDiamond >= 1) {
        // The doubling needs a row with a doubleAdvId; on other rows isDouble has no effect.
        const bool doubled = isDouble && row.doubleAdvId.has_value();
        const int32_t reward = doubled ? Utility::SaturatingMul(row.rewardDiamond, 2) : row.rewardDiamond;
        root.diamond = Utility::SaturatingAdd(root.diamond, reward);
    }
    // Counted even when the row gives no diamonds, so that such a row does not hold up the later
    // ones.
    root.levelRewarded += 1;
    SetDirty();
    MgrServer::getInstance()->CommitAction("DoGameLevelReward", "");
}

bool MgrRoot::IsFuncOpend(int32_t funcId) const
{
    if (funcId == 0) {
        // Id 0 is bit 31 of word 0, past the 31 bits the valid ids use: open once opened.
        const auto& words = dataRoot->funcOpend;
        return words && !words->empty() && (static_cast<uint32_t>(words->front()) >> kFuncIdZeroBit & 1u) != 0;
    }
    return Utility::IdBitSet::IsSet(dataRoot->funcOpend, funcId, kFuncBitsPerWord);
}

void MgrRoot::CostFuncOpend(int32_t funcId)
{
    if (funcId == 0) {
        auto& words = dataRoot->funcOpend;
        if (!words) {
            words.emplace();
        }
        if (words->empty()) {
            words->push_back(0);
        }
        // The bit is set on an unsigned value because it is the sign bit of the stored int32_t.
        words->front() = static_cast<int32_t>(static_cast<uint32_t>(words->front()) | (1u << kFuncIdZeroBit));
        SetDirty();
        return;
    }
    if (Utility::IdBitSet::Set(dataRoot->funcOpend, funcId, kFuncBitsPerWord)) {
        SetDirty();
    }
}

// All five amounts share one deadline, which can only move later here: if it stands at 1010, a
// change at 1005 with time 3 leaves it there. A time of 0 or less adds the amount without touching
// the deadline.
void MgrRoot::_changeDelayShow(int32_t& amount, int32_t value, int32_t time)
{
    amount = Utility::SaturatingAdd(amount, value);
    if (time > 0) {
        delayShowTime = std::max(delayShowTime, Utility::SaturateToInt32(static_cast<int64_t>(Now()) + time));
    }
    // The currency widgets listen to the account's key.
    SetDirty();
}

void MgrRoot::ChangeDelayShowAcPoint(int32_t value, int32_t time) { _changeDelayShow(delayShowAcPoint, value, time); }
void MgrRoot::ChangeDelayShowCoin(int32_t value, int32_t time) { _changeDelayShow(delayShowCoin, value, time); }
void MgrRoot::ChangeDelayShowDiamond(int32_t value, int32_t time) { _changeDelayShow(delayShowDiamond, value, time); }
void MgrRoot::ChangeDelayShowAether(int32_t value, int32_t time) { _changeDelayShow(delayShowAether, value, time); }
void MgrRoot::ChangeDelayShowIron(int32_t value, int32_t time) { _changeDelayShow(delayShowIron, value, time); }

void MgrRoot::_clearDelayShowAmounts()
{
    delayShowAcPoint = 0;
    delayShowCoin = 0;
    delayShowDiamond = 0;
    delayShowAether = 0;
    delayShowIron = 0;
    delayShowTime = 0;
    SetDirty();
}

void MgrRoot::ClearDelayShow()
{
    // With nothing held back there is no reset, and the listeners are not woken for nothing.
    if (delayShowAcPoint != 0 || delayShowCoin != 0 || delayShowDiamond != 0 || delayShowAether != 0 ||
        delayShowIron != 0) {
        _clearDelayShowAmounts();
    }
}

void MgrRoot::_checkDelayShowLapse()
{
    // A deadline of 0 means none is set, so amounts added without a time stay until ClearDelayShow
    // or a later deadline. Expiry is noticed only when a GetShow method asks, and the first to ask
    // releases all five amounts.
    if (delayShowTime != 0 && Now() >= delayShowTime) {
        _clearDelayShowAmounts();
    }
}

int32_t MgrRoot::GetShowAcPoint()
{
    // The expiry check must come before the subtraction, or an expired amount would be held back
    // once more. The acPoint shown is the stored one, without the growth since acPointTime.
    _checkDelayShowLapse();
    return dataRoot->acPoint - delayShowAcPoint;
}

int32_t MgrRoot::GetShowCoin()
{
    // With 500 coins and 50 held back this shows 450, and 500 once the deadline has passed.
    _checkDelayShowLapse();
    return dataRoot->coin - delayShowCoin;
}

int32_t MgrRoot::GetShowDiamond()
{
    _checkDelayShowLapse();
    return dataRoot->diamond - delayShowDiamond;
}

int32_t MgrRoot::GetShowAether()
{
    _checkDelayShowLapse();
    return dataRoot->aether - delayShowAether;
}

int32_t MgrRoot::GetShowIron()
{
    _checkDelayShowLapse();
    return dataRoot->iron - delayShowIron;
}

} // namespace Game
