/*
 * Turns time spent on patrol into rewards, kept in one save record with the patrol's start, the
 * time counted so far and a drop list. CaculatePatrolReward brings that record up to date, and
 * DoTakePatrolReward runs it first, then adds hero bonuses, grants the list and restarts the
 * clock. Random drops are rolled once per finished interval, while coin and experience are
 * recomputed as totals since the start. The fast variants compute a fixed span from the same tiers
 * without touching the running patrol. Config and save record are loaded on first use, so the
 * private helpers rely on their callers having gone through _initConfig or dataSave.
 */
#include "progression/patrol/MgrPatrol.h"

#include "account/MgrData.h"
#include "account/MgrMagicPower.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/Log.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"
#include "framework/core/QvMain.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrChapterStar.h"
#include "progression/MgrHero.h"

#include <algorithm>

namespace Game {

namespace {

int32_t Now() { return Utility::GameDate::GetUnixTime(); }

// Sums are built in 64 bits and cut to the 32-bit range here, so a huge total stops at the limit
// instead of wrapping negative.
int32_t Clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// These two types are not stored roll by roll; a roll that yields them only flags that their
// totals need recomputing.
bool IsCoinOrExp(int type) { return type == ExtraDropInstance::Tp_Coin || type == ExtraDropInstance::Tp_GameExp; }

ExtraDropInstance RecordOf(const ExtraDropTemplate& leaf)
{
    return ExtraDropInstance::Create(leaf.dropType, leaf.dropParamA, leaf.dropParamB, leaf.dropParamC);
}

// Whole intervals from `start` to `until`; none before the start (a clock set back).
int64_t Intervals(int32_t start, int32_t until, int interval)
{
    // Widened before subtracting so that distant times cannot overflow. With start 1000, until
    // 2300 and interval 600 the span is 1300 and the result 2. The interval must not be 0, which
    // callers rule out beforehand.
    const int64_t span = int64_t{until} - start;
    return span > 0 ? span / interval : 0;
}

// The container is assigned even when its table fails to load, so on false the caller has to
// discard whatever holds it.
bool LoadContainer(std::shared_ptr<ExtraDropContainer>& container, const std::string& path)
{
    container = std::make_shared<ExtraDropContainer>();
    if (container->SetExtraDropConfig(path)) {
        return true;
    }
    QV::QvMain::QuitGame("Config/PatrolReward drop table " + path + " not exist");
    return false;
}

} // namespace

void MgrPatrol::_setDirty() { MgrData::getInstance()->SetDirty(DataSaveTag); }

// Loads the table once and hands out the same pointer afterwards. Each tier in a returned config
// has a drop container, which is why the other methods use tier containers without a null test.
const MgrPatrol::PatrolRewardConfig* MgrPatrol::_initConfig()
{
    if (_configTried) {
        return _config ? &*_config : nullptr;
    }
    // Set before loading, so a failed load is not tried again and later calls get null.
    _configTried = true;
    _config = ConfigTable::Load<PatrolRewardConfig>(ConfigPath);
    if (!_config) {
        return nullptr;
    }
    // Until the quit, a table that failed half-way is not there at all.
    const auto broken = [this]() -> const PatrolRewardConfig* {
        // The hero slots point into _config, so both are emptied together; otherwise the slots
        // would dangle.
        _config.reset();
        _heroStarRewards.clear();
        return nullptr;
    };
    if (_config->tmpls) {
        for (PatrolRewardTemplate& tier : *_config->tmpls) {
            if (!LoadContainer(tier.dpContainer, tier.extraDrop.configPath)) {
                return broken();
            }
        }
    }
    // One slot per hero id. The lower bound of 0 keeps a negative maximum from becoming an
    // enormous size in the cast.
    _heroStarRewards.assign(static_cast<size_t>(std::max(0, MgrHero::getInstance()->heroIdMax())), nullptr);
    if (_config->heroStarRewards) {
        for (PatrolHeroStarReward& hero : *_config->heroStarRewards) {
            // Ids outside 1 to the slot count get no slot, and if an id occurs twice the later
            // table wins. The stored address stays good because the vector in _config is not
            // resized after loading.
            if (hero.heroId >= 1 && hero.heroId <= static_cast<int>(_heroStarRewards.size())) {
                _heroStarRewards[static_cast<size_t>(hero.heroId - 1)] = &hero;
            }
            if (!hero.starRewards) {
                continue;
            }
            for (PatrolHeroStarReward::StarReward& row : *hero.starRewards) {
                // An empty path is allowed for a hero row: it then gives only its coin and
                // experience bonus, and its null container makes CaculatePatrolReward pass it
                // over.
                if (!row.extraDrop.configPath.empty() && !LoadContainer(row.dpContainer, row.extraDrop.configPath)) {
                    return broken();
                }
            }
        }
    }
    return &*_config;
}

// Fetches the save record once and keeps the pointer. A non-null result guarantees a started clock
// and an existing drop list, so _findEntry and _setTotal dereference the list directly; call this
// before them.
MgrPatrol::PatrolRewardDataSave* MgrPatrol::dataSave()
{
    if (_dataSave != nullptr) {
        return _dataSave;
    }
    _dataSave = MgrData::getInstance()->RegisterSaveData<PatrolRewardDataSave>(DataSaveTag, [] { return PatrolRewardDataSave{}; });
    if (_dataSave == nullptr) {
        return nullptr;
    }
    // A start of 0 marks a record that never ran. Both times are set to the same moment, so no
    // interval counts as finished yet.
    if (_dataSave->startTime == 0) {
        _dataSave->startTime = _dataSave->caculateTime = Now();
        _setDirty();
    }
    if (!_dataSave->dropList) {
        _dataSave->dropList.emplace();
    }
    return _dataSave;
}

int MgrPatrol::GetLastTimeMin()
{
    const PatrolRewardConfig* config = _initConfig();
    return config != nullptr ? config->lastTimeMin : 0;
}

int MgrPatrol::GetLastTimeMax()
{
    const PatrolRewardConfig* config = _initConfig();
    return config != nullptr ? config->lastTimeMax : 0;
}

const MgrPatrol::PatrolFastReward* MgrPatrol::GetPatrolFastReward()
{
    const PatrolRewardConfig* config = _initConfig();
    return config != nullptr ? &config->fastReward : nullptr;
}

// Null covers three cases: no config, an id out of range, and a hero without a table.
const MgrPatrol::PatrolHeroStarReward* MgrPatrol::GetPatrolHeroStarReward(int heroId)
{
    if (_initConfig() == nullptr || heroId < 1 || heroId > static_cast<int>(_heroStarRewards.size())) {
        return nullptr;
    }
    return _heroStarRewards[static_cast<size_t>(heroId - 1)];
}

bool MgrPatrol::IsCanShow()
{
    const PatrolRewardConfig* config = _initConfig();
    // Function id 0 means no unlock condition, so the patrol shows as soon as the config exists.
    return config != nullptr && (config->showOpenFuncId == 0 || MgrRoot::getInstance()->IsFuncOpend(config->showOpenFuncId));
}

// Both star bounds are inclusive and every match is returned, so tiers 1 to 10 and 10 to 20 both
// apply at 10 stars. The pointers lead into _config.
std::vector<const MgrPatrol::PatrolRewardTemplate*> MgrPatrol::_matchingTiers(int star)
{
    std::vector<const PatrolRewardTemplate*> tiers;
    const PatrolRewardConfig* config = _initConfig();
    if (config == nullptr || !config->tmpls) {
        return tiers;
    }
    for (const PatrolRewardTemplate& tier : *config->tmpls) {
        // Dropping tiers without a positive interval here is what lets callers divide by
        // dropInterval unchecked.
        if (tier.dropInterval > 0 && tier.starMin <= star && star <= tier.starMax) {
            tiers.push_back(&tier);
        }
    }
    return tiers;
}

// Reads _heroStarRewards without loading it, so _initConfig has to run first; before that the
// result is empty. Rows are returned whatever their interval or container, because the bonus
// methods need them too.
std::vector<const MgrPatrol::PatrolHeroStarReward::StarReward*> MgrPatrol::_heroStarRows()
{
    std::vector<const PatrolHeroStarReward::StarReward*> rows;
    MgrPlayer& roster = *MgrPlayer::getInstance();
    for (int heroId = 1; heroId <= static_cast<int>(_heroStarRewards.size()); ++heroId) {
        const PatrolHeroStarReward* table = _heroStarRewards[static_cast<size_t>(heroId - 1)];
        const PlayerData* hero = table != nullptr ? roster.GetPlayerData(heroId) : nullptr;
        // The order of tests matters: table is null only if hero is null as well, so it is not
        // dereferenced then. A star of 0 or one beyond the last row gives nothing.
        if (hero == nullptr || hero->star < 1 || !table->starRewards ||
            hero->star > static_cast<int>(table->starRewards->size())) {
            continue;
        }
        rows.push_back(&(*table->starRewards)[static_cast<size_t>(hero->star - 1)]);
    }
    return rows;
}

// Collects the leaves without rolling and sums those of the wanted type. Coin leaves of 30 and 20
// with n = 4 give 4 * 30 + 4 * 20 = 200.
int64_t MgrPatrol::_certainAmount(const PatrolRewardTemplate& tier, int type, int64_t n)
{
    std::optional<std::vector<ExtraDropContainer::TemplatePtr>> leaves;
    tier.dpContainer->GatherDropConst(tier.extraDrop.dropId, leaves, nullptr);
    int64_t sum = 0;
    if (leaves) {
        for (const ExtraDropContainer::TemplatePtr& leaf : *leaves) {
            if (leaf->dropType == type) {
                sum += n * leaf->dropParamA;
            }
        }
    }
    return sum;
}

ExtraDropInstance* MgrPatrol::_findEntry(int type)
{
    std::vector<ExtraDropInstance>& list = *_dataSave->dropList;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->type == type) {
            return &*it;
        }
    }
    return nullptr;
}

// Overwrites the entry rather than adding to it, since the caller passes the total for the whole
// patrol; a repeated call with the same total changes nothing. A total of 0 or less leaves an
// existing entry alone.
void MgrPatrol::_setTotal(int type, int64_t total)
{
    if (total <= 0) {
        return;
    }
    ExtraDropInstance* entry = _findEntry(type);
    if (entry == nullptr) {
        _dataSave->dropList->push_back(ExtraDropInstance::Create(type, 0, 0, 0));
        // Taken after push_back, because growing the list may move its elements.
        entry = &_dataSave->dropList->back();
    }
    if (entry->paramA != Clamp32(total)) {
        entry->paramA = Clamp32(total);
        _setDirty();
    }
}

// Counts intervals from startTime, not from the last call, so frequent calls lose no fraction.
// With start 1000, caculateTime 1650, end 2300 and interval 600, one interval was done and two are
// due, so one roll is made.
void MgrPatrol::CaculatePatrolReward()
{
    const PatrolRewardConfig* config = _initConfig();
    PatrolRewardDataSave* data = dataSave();
    if (config == nullptr || data == nullptr) {
        return;
    }
    // Time past lastTimeMax earns nothing. The sum is made in 64 bits because start plus maximum
    // may exceed the 32-bit range.
    const int32_t end = Clamp32(std::min<int64_t>(Now(), int64_t{data->startTime} + config->lastTimeMax));
    // Leaves when the maximum was already reached, when no second has passed, or when the clock
    // was set back; caculateTime does not move backwards.
    if (data->caculateTime >= end) {
        return;
    }
    bool coinOrExpDue = false;
    bool dropsAdded = false;
    // Whether an interval ended: only then does the record differ from what a reload recomputes.
    bool intervalsDue = false;
    const std::vector<const PatrolRewardTemplate*> tiers = _matchingTiers(MgrChapterStar::getInstance()->GetChapterHasStarAmount());
    for (const PatrolRewardTemplate* tier : tiers) {
        const int64_t done = Intervals(data->startTime, data->caculateTime, tier->dropInterval);
        const int64_t due = Intervals(data->startTime, end, tier->dropInterval);
        intervalsDue = intervalsDue || due > done;
        for (int64_t i = done; i < due; ++i) {
            tier->dpContainer->DoDrop(tier->extraDrop.dropId, [&](ExtraDropTemplate& leaf) {
                if (IsCoinOrExp(leaf.dropType)) {
                    // Only a flag: the amount comes from _certainAmount below, so adding the leaf
                    // here as well would count it twice.
                    coinOrExpDue = true;
                } else {
                    data->dropList->push_back(RecordOf(leaf));
                    dropsAdded = true;
                }
            }, nullptr);
        }
    }
    for (const PatrolHeroStarReward::StarReward* row : _heroStarRows()) {
        // These rows arrive unfiltered, unlike the tiers, so the interval is tested here before it
        // divides.
        if (row->dropInterval <= 0 || !row->dpContainer) {
            continue;
        }
        const int64_t done = Intervals(data->startTime, data->caculateTime, row->dropInterval);
        const int64_t due = Intervals(data->startTime, end, row->dropInterval);
        intervalsDue = intervalsDue || due > done;
        for (int64_t i = done; i < due; ++i) {
            row->dpContainer->DoDrop(row->extraDrop.dropId, [&](ExtraDropTemplate& leaf) {
                // Coin and experience leaves of hero rows are passed over. Heroes raise those two
                // through the ratios in ApplyHeroStarCoinAdd and ApplyHeroStarExpAdd.
                if (!IsCoinOrExp(leaf.dropType)) {
                    data->dropList->push_back(RecordOf(leaf));
                    dropsAdded = true;
                }
            }, nullptr);
        }
    }
    // Always moved on: intervals that delivered nothing are not rolled again by the next call.
    data->caculateTime = end;
    if (intervalsDue) {
        _setDirty();
    }
    if (dropsAdded) {
        // Entries are appended one per leaf above, so the list is merged only when something was
        // added.
        ExtraDropContainer::DoMergeDropList(*data->dropList);
    }
    if (coinOrExpDue) {
        int64_t coin = 0;
        int64_t exp = 0;
        // Uses all intervals since startTime with the tiers that match now, and _setTotal replaces
        // the earlier figure. Summing only the new intervals would shrink the totals to the last
        // step.
        for (const PatrolRewardTemplate* tier : tiers) {
            const int64_t n = Intervals(data->startTime, end, tier->dropInterval);
            if (n > 0) {
                coin += _certainAmount(*tier, ExtraDropInstance::Tp_Coin, n);
                exp += _certainAmount(*tier, ExtraDropInstance::Tp_GameExp, n);
            }
        }
        _setTotal(ExtraDropInstance::Tp_Coin, coin);
        _setTotal(ExtraDropInstance::Tp_GameExp, exp);
    }
}

// Absent means nothing changed hands and the patrol runs on. Otherwise the whole list is granted,
// returned for display, and a new patrol starts.
std::optional<std::vector<ExtraDropInstance>> MgrPatrol::DoTakePatrolReward()
{
    CaculatePatrolReward();
    PatrolRewardDataSave* data = dataSave();
    // Measured with the capped time, after the update above. With a minimum of 600, a patrol of
    // 599 seconds is refused.
    if (data == nullptr || int64_t{data->caculateTime} - data->startTime < GetLastTimeMin()) {
        return std::nullopt;
    }
    if (ExtraDropInstance* coin = _findEntry(ExtraDropInstance::Tp_Coin)) {
        // The hero bonus goes in only now, just before the list leaves the record. Had it been
        // stored earlier, the next _setTotal would have overwritten it with the bare total.
        coin->paramA = ApplyHeroStarCoinAdd(coin->paramA);
    }
    if (ExtraDropInstance* exp = _findEntry(ExtraDropInstance::Tp_GameExp)) {
        exp->paramA = ApplyHeroStarExpAdd(exp->paramA);
    }
    std::vector<ExtraDropInstance> taken = std::move(*data->dropList);
    for (const ExtraDropInstance& reward : taken) {
        ExtraDropMgr::ApplyGameCommonDrop(reward);
    }
    // The old list was moved from, so a fresh empty one restores what dataSave promises.
    data->dropList.emplace();
    // Both times restart at the present moment, so time beyond the maximum and unfinished
    // intervals do not carry over.
    data->startTime = data->caculateTime = Now();
    _setDirty();
    return taken;
}

// Adds up the ratios of all hero rows first and applies the sum once. Rows of 500 and 300 make 800
// per ten thousand, so 2000 coins become 2160.
int MgrPatrol::ApplyHeroStarCoinAdd(int coin)
{
    _initConfig();
    int bonus = 0;
    for (const PatrolHeroStarReward::StarReward* row : _heroStarRows()) {
        bonus = Utility::SaturatingAdd(bonus, row->coinAdd);
    }
    return Utility::SaturatingAdd(coin, MgrMagicPower::TenThousandthOf(coin, bonus));
}

int MgrPatrol::ApplyHeroStarExpAdd(int exp)
{
    // Fills the hero slots that _heroStarRows reads; without it a first call would find no bonus.
    _initConfig();
    int bonus = 0;
    for (const PatrolHeroStarReward::StarReward* row : _heroStarRows()) {
        bonus = Utility::SaturatingAdd(bonus, row->expAdd);
    }
    return Utility::SaturatingAdd(exp, MgrMagicPower::TenThousandthOf(exp, bonus));
}

// Computes and returns the rewards without granting them or changing the patrol record. Random
// drops are rolled again on each call, so two calls may differ. Hero rows add their ratios here
// but no drops.
std::vector<ExtraDropInstance> MgrPatrol::CaculateFastReward()
{
    std::vector<ExtraDropInstance> list;
    const PatrolRewardConfig* config = _initConfig();
    if (config == nullptr) {
        return list;
    }
    const int fastTime = config->fastReward.fastTime;
    bool coinOrExpDue = false;
    const std::vector<const PatrolRewardTemplate*> tiers = _matchingTiers(MgrChapterStar::getInstance()->GetChapterHasStarAmount());
    for (const PatrolRewardTemplate* tier : tiers) {
        // Whole intervals only: 7200 seconds at an interval of 700 give 10 rolls, and the
        // remaining 200 seconds are dropped.
        const int64_t n = fastTime > 0 ? fastTime / tier->dropInterval : 0;
        for (int64_t i = 0; i < n; ++i) {
            tier->dpContainer->DoDrop(tier->extraDrop.dropId, [&](ExtraDropTemplate& leaf) {
                if (IsCoinOrExp(leaf.dropType)) {
                    coinOrExpDue = true;
                } else {
                    list.push_back(RecordOf(leaf));
                }
            }, nullptr);
        }
    }
    if (coinOrExpDue) {
        int64_t coin = 0;
        int64_t exp = 0;
        for (const PatrolRewardTemplate* tier : tiers) {
            const int64_t n = fastTime > 0 ? fastTime / tier->dropInterval : 0;
            if (n > 0) {
                coin += _certainAmount(*tier, ExtraDropInstance::Tp_Coin, n);
                exp += _certainAmount(*tier, ExtraDropInstance::Tp_GameExp, n);
            }
        }
        if (coin > 0) {
            // The bonus is applied to the sum over all tiers, after clamping, so it is rounded
            // once and not per tier.
            list.insert(list.begin(), ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, ApplyHeroStarCoinAdd(Clamp32(coin)), 0, 0));
        }
        if (exp > 0) {
            list.insert(list.begin(), ExtraDropInstance::Create(ExtraDropInstance::Tp_GameExp, ApplyHeroStarExpAdd(Clamp32(exp)), 0, 0));
        }
    }
    if (!list.empty()) {
        ExtraDropContainer::DoMergeDropList(list);
    }
    return list;
}

// Needs _dataSave to be set already. It does not mark the save dirty: a caller that goes on does
// so itself, and a reset lost by a reload is found due again from the older stored time.
void MgrPatrol::_refreshDaily()
{
    const int32_t now = Now();
    if (Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, _dataSave->dailyRefreshTime, now, MgrRoot::DailyRefreshTime)) {
        _dataSave->fastAdvTimes = 0;
        _dataSave->fastDiamondTimes = 0;
        _dataSave->dailyRefreshTime = now;
    }
}

// Rolls once and grants that same list, so what the caller shows is what the player received.
std::vector<ExtraDropInstance> MgrPatrol::_grantFast()
{
    std::vector<ExtraDropInstance> list = CaculateFastReward();
    for (const ExtraDropInstance& reward : list) {
        ExtraDropMgr::ApplyGameCommonDrop(reward);
    }
    return list;
}

std::optional<std::vector<ExtraDropInstance>> MgrPatrol::DoFastRewardByAdv()
{
    const PatrolRewardConfig* config = _initConfig();
    if (config == nullptr || dataSave() == nullptr) {
        return std::nullopt;
    }
    // Must precede the limit test, or yesterday's count would still block today's first use.
    _refreshDaily();
    if (_dataSave->fastAdvTimes >= config->fastReward.dailyAdvTimes) {
        return std::nullopt;
    }
    _dataSave->fastAdvTimes = Utility::SaturatingAdd(_dataSave->fastAdvTimes, 1);
    _setDirty();
    return _grantFast();
}

std::optional<std::vector<ExtraDropInstance>> MgrPatrol::DoFastRewardByDiamond()
{
    const PatrolRewardConfig* config = _initConfig();
    if (config == nullptr || dataSave() == nullptr) {
        return std::nullopt;
    }
    _refreshDaily();
    MgrRoot& root = *MgrRoot::getInstance();
    // Count and price are both tested before anything is spent, so a refusal costs no diamonds.
    if (_dataSave->fastDiamondTimes >= config->fastReward.dailyDiamondTimes ||
        !root.IsDiamondEnough(config->fastReward.dailyDiamondCost)) {
        return std::nullopt;
    }
    root.CostDiamond(config->fastReward.dailyDiamondCost);
    _dataSave->fastDiamondTimes = Utility::SaturatingAdd(_dataSave->fastDiamondTimes, 1);
    _setDirty();
    return _grantFast();
}

// Gives income rates for a star amount, coin per CoinRatioInterval and experience per
// ExpRatioInterval, without hero bonuses. A totalStar of 0 stands for the current amount.
void MgrPatrol::CaculateStarCoinExp(int totalStar, int& coinRatio, int& expRatio)
{
    const int current = MgrChapterStar::getInstance()->GetChapterHasStarAmount();
    if (totalStar == 0) {
        totalStar = current;
    }
    if (totalStar == _cacheTotalStar) {
        coinRatio = _cacheCoinRatio;
        expRatio = _cacheExpRatio;
        return;
    }
    int64_t coin = 0;
    int64_t exp = 0;
    for (const PatrolRewardTemplate* tier : _matchingTiers(totalStar)) {
        std::optional<std::vector<ExtraDropContainer::TemplatePtr>> leaves;
        tier->dpContainer->GatherDropConst(tier->extraDrop.dropId, leaves, nullptr);
        if (!leaves) {
            continue;
        }
        for (const ExtraDropContainer::TemplatePtr& leaf : *leaves) {
            if (leaf->dropType == ExtraDropInstance::Tp_Coin) {
                // Multiplies before dividing to keep precision, in 64 bits to avoid overflow. A
                // leaf of 50 coins every 60 seconds gives 50 * 300 / 60 = 250. Each leaf is
                // truncated by itself.
                coin += int64_t{leaf->dropParamA} * CoinRatioInterval / tier->dropInterval;
            } else if (leaf->dropType == ExtraDropInstance::Tp_GameExp) {
                exp += int64_t{leaf->dropParamA} * ExpRatioInterval / tier->dropInterval;
            }
        }
    }
    coinRatio = Clamp32(coin);
    expRatio = Clamp32(exp);
    // Only the current amount is remembered, so asking about another one, such as a preview, does
    // not push it out of the cache.
    if (totalStar == current) {
        _cacheTotalStar = totalStar;
        _cacheCoinRatio = coinRatio;
        _cacheExpRatio = expRatio;
    }
}

} // namespace Game
