/*
 * Runs a battle pass that repeats in seasons: experience raises the level, and rewards taken are
 * recorded in the save. Access to the save goes through battlePassData, which loads the table,
 * registers the data once and starts a new season when the old one has run out. That call can
 * therefore reset the data and change _currentRewardGrp, so methods make it before reading the
 * group. Changes are marked dirty for the save store, and a change of the paid tier also
 * recomputes magic power.
 */
#include "progression/battlepass/MgrBattlePass.h"

#include "account/MgrData.h"
#include "account/MgrEdition.h"
#include "account/MgrMagicPower.h"
#include "account/MgrRoot.h"
#include "engine/Log.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/container/IdBitSet.h"
#include "framework/container/Int32.h"
#include "framework/core/QvMain.h"
#include "progression/MgrChapter.h"
#include "progression/chapter/ChapterCompleteTier.h"

#include <algorithm>

namespace Game {

namespace {
constexpr int32_t kDaySeconds = 86400;

// Returns false so that a failed check can ask the game to quit and report failure in one
// statement; callers still have to handle the false.
bool Broken(const char* why)
{
    QV::QvMain::QuitGame(why);
    return false;
}

// The table the pass can run on: groups with ids, one of them for a new account, and a season
// that lasts (a season of no length would restart on every read).
bool IsTableSound(const std::optional<MgrBattlePass::BattlePassTemplate>& tmpl)
{
    if (!tmpl || !tmpl->rewardGrps) {
        return Broken("Config/BattlePass wrong");
    }
    const auto& groups = *tmpl->rewardGrps;
    // Id 0 is what _chooseGroup saves when it has no group, so a real group may not use it.
    if (std::any_of(groups.begin(), groups.end(), [](const auto& grp) { return grp.id == 0; })) {
        return Broken("Config/BattlePass wrong rewardGrps id not exist");
    }
    if (std::none_of(groups.begin(), groups.end(), [](const auto& grp) { return grp.chapterComplete <= 0; })) {
        return Broken("Config/BattlePass wrong rewardGrps no group for a new account");
    }
    if (tmpl->termLastTime <= 0) {
        return Broken("Config/BattlePass wrong termLastTime");
    }
    return true;
}
} // namespace

void MgrBattlePass::_setDirty() { MgrData::getInstance()->SetDirty(DataSaveTag); }

const MgrBattlePass::BattlePassTemplate* MgrBattlePass::battlePassTmpl()
{
    // The broken flag keeps a bad table from being loaded, and the quit from being requested,
    // again on later calls.
    if (!_battlePassTmpl && !_tmplBroken) {
        std::optional<BattlePassTemplate> tmpl = ConfigTable::TryLoad<BattlePassTemplate>(ConfigPath);
        if (IsTableSound(tmpl)) {
            _battlePassTmpl = std::move(tmpl);
        } else {
            _tmplBroken = true;
        }
    }
    return _battlePassTmpl ? &*_battlePassTmpl : nullptr;
}

MgrBattlePass::BattlePassData* MgrBattlePass::battlePassData()
{
    // The table comes first because the season check dereferences it; a non-null result here thus
    // also means _battlePassTmpl is set.
    if (battlePassTmpl() == nullptr) {
        return nullptr;
    }
    if (_battlePassData != nullptr) {
        _checkSeason();
        return _battlePassData;
    }
    _battlePassData = MgrData::getInstance()->RegisterSaveData<BattlePassData>(DataSaveTag, [] { return BattlePassData{}; });
    if (_battlePassData == nullptr) {
        return nullptr;
    }
    // Cleared so that, after the season check, a non-null group means a new season has just picked
    // one and the saved id need not be looked up.
    _currentRewardGrp = nullptr;
    _checkSeason();
    if (_currentRewardGrp == nullptr) {
        // A running season keeps its saved group even if chapter progress would now pick another.
        // Only an id no longer in the table leads to a new choice.
        _currentRewardGrp = _findGroup(_battlePassData->rewardGrpId);
        if (_currentRewardGrp == nullptr) {
            _chooseGroup();
            _setDirty();
        }
    }
    return _battlePassData;
}

void MgrBattlePass::_checkSeason()
{
    BattlePassData& data = *_battlePassData;
    const int32_t now = Utility::GameDate::GetUnixTime();
    // A startTime of 0 means no season has begun. The sum is done in 64 bits because start plus
    // length may pass the 32-bit range.
    if (data.startTime != 0 && int64_t{now} < int64_t{data.startTime} + _battlePassTmpl->termLastTime) {
        return;
    }
    // The next daily refresh minus one day is the latest refresh already passed. With a refresh at
    // 04:00 and a first visit at 10:00, the season counts from 04:00 today, so a length in whole
    // days also ends at a refresh.
    data.startTime = Utility::WrapSub(
        Utility::GameDate::GetZoneNextDailyRefreshTime(MgrRoot::DailyTimeZone, now, MgrRoot::DailyRefreshTime), kDaySeconds);
    // The reset is finished before magic power is recomputed at the end, so that step sees the new
    // season with the paid tier off.
    data.level = 1;
    data.exp = 0;
    data.freeReward.reset();
    data.vipReward.reset();
    data.extraReward = 0;
    data.isVip = false;
    data.dailyHugeExpCount = 0;
    data.dailyRefreshTime = now;
    _chooseGroup();
    _setDirty();
    // The paid tier's effects end with the season.
    MgrMagicPower::getInstance()->CaculateMagicPower();
}

void MgrBattlePass::_chooseGroup()
{
    const BattlePassRewardGroup* best = ChapterCompleteTier::Pick(*_battlePassTmpl->rewardGrps);
    // The table check guarantees a group for a new account.
    _currentRewardGrp = best;
    // The save holds the id and not the pointer, so the group can be found again after a restart.
    _battlePassData->rewardGrpId = best != nullptr ? best->id : 0;
}

const MgrBattlePass::BattlePassRewardGroup* MgrBattlePass::_findGroup(int id) const
{
    for (const BattlePassRewardGroup& grp : *_battlePassTmpl->rewardGrps) {
        if (grp.id == id) {
            return &grp;
        }
    }
    return nullptr;
}

bool MgrBattlePass::IsBattlePassOpened()
{
    const BattlePassTemplate* tmpl = battlePassTmpl();
    return tmpl != nullptr && MgrEdition::GetPermission("BattlePass") && MgrRoot::getInstance()->IsFuncOpend(tmpl->openFuncId);
}

bool MgrBattlePass::IsVip()
{
    // While the pass is closed the paid tier does not count, even if the save has it, and the save
    // is not touched.
    if (!IsBattlePassOpened()) {
        return false;
    }
    const BattlePassData* data = battlePassData();
    return data != nullptr && data->isVip;
}

const MgrBattlePass::BattlePassRewardGroup* MgrBattlePass::GetBattlePassRewardGroup()
{
    return battlePassData() != nullptr ? _currentRewardGrp : nullptr;
}

int MgrBattlePass::GetCurrentMaxExp()
{
    const BattlePassData* data = battlePassData();
    const BattlePassRewardGroup* grp = _currentRewardGrp;
    if (data == nullptr || grp == nullptr) {
        return 0;
    }
    // Levels below the number of free rewards cost maxExp, later ones maxExpExtraLevel. With 30
    // free rewards, leaving level 29 costs the first and leaving level 30 the second.
    return data->level < grp->freeRewardCount() ? _battlePassTmpl->maxExp : _battlePassTmpl->maxExpExtraLevel;
}

void MgrBattlePass::DoAddExp(int forceAddExp)
{
    if (!IsBattlePassOpened()) {
        return;
    }
    BattlePassData* data = battlePassData();
    if (data == nullptr) {
        return;
    }
    const BattlePassTemplate& tmpl = *_battlePassTmpl;
    int gain = forceAddExp;
    // Zero means the gain for entering a chapter, with the daily bonus and magic power. Another
    // value is added exactly as given and does not use up a daily bonus.
    if (forceAddExp == 0) {
        gain = tmpl.enterChapterExp;
        const int32_t now = Utility::GameDate::GetUnixTime();
        if (Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, data->dailyRefreshTime, now, MgrRoot::DailyRefreshTime)) {
            data->dailyRefreshTime = now;
            data->dailyHugeExpCount = 0;
            _setDirty();
        }
        // Counted before the comparison, so the limit is inclusive. With dailyHugeExp 3 and
        // enterChapterExp 20, the first three entries of a day give 200 and the fourth gives 20,
        // before magic power.
        data->dailyHugeExpCount = Utility::SaturatingAdd(data->dailyHugeExpCount, 1);
        if (data->dailyHugeExpCount <= tmpl.dailyHugeExp) {
            gain = static_cast<int>(std::clamp<int64_t>(int64_t{tmpl.enterChapterExp} * 10, INT32_MIN, INT32_MAX));
        }
        gain = MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_BattlePassExp_Add, gain);
    }
    data->exp = Utility::SaturatingAdd(data->exp, gain);
    const int freeCount = _currentRewardGrp != nullptr ? _currentRewardGrp->freeRewardCount() : 0;
    // The price is read again for each level because it changes at freeCount. Level 29 with 230
    // exp, 30 free rewards and prices 100 and 50 pays 100 to reach level 30, then takes 130 / 50 =
    // 2 levels at once, ending at level 32 with 30 exp.
    while (data->exp > 0) {
        const int maxExp = GetCurrentMaxExp();
        // A price of zero or less ends the loop; it would otherwise divide by zero or never
        // finish.
        if (maxExp <= 0 || data->exp < maxExp) {
            break;
        }
        if (data->level >= freeCount) {
            // Every further level costs the same: take them at once.
            const int levels = data->exp / maxExp;
            data->exp -= levels * maxExp;
            data->level = Utility::SaturatingAdd(data->level, levels);
            break;
        }
        data->exp -= maxExp;
        data->level = Utility::SaturatingAdd(data->level, 1);
    }
    _setDirty();
}

bool MgrBattlePass::IsFreeRewardTaken(int level)
{
    const BattlePassData* data = battlePassData();
    return data != nullptr && Utility::IdBitSet::IsSet(data->freeReward, level, RewardBitsPerWord);
}

bool MgrBattlePass::IsVipRewardTaken(int level)
{
    const BattlePassData* data = battlePassData();
    return data != nullptr && Utility::IdBitSet::IsSet(data->vipReward, level, RewardBitsPerWord);
}

void MgrBattlePass::DoTakeFreeReward(int level)
{
    // The save is marked dirty only when Set returns true. The level is not compared with the
    // player's level here.
    if (BattlePassData* data = battlePassData(); data != nullptr && Utility::IdBitSet::Set(data->freeReward, level, RewardBitsPerWord)) {
        _setDirty();
    }
}

void MgrBattlePass::DoTakeVipReward(int level)
{
    if (BattlePassData* data = battlePassData(); data != nullptr && Utility::IdBitSet::Set(data->vipReward, level, RewardBitsPerWord)) {
        _setDirty();
    }
}

void MgrBattlePass::DoTakeExtraReward()
{
    if (BattlePassData* data = battlePassData()) {
        // Counts rewards taken; GetExtraRewardAmount does not subtract this number.
        data->extraReward = Utility::SaturatingAdd(data->extraReward, 1);
        _setDirty();
    }
}

int MgrBattlePass::GetExtraRewardAmount()
{
    const BattlePassData* data = battlePassData();
    if (data == nullptr || _currentRewardGrp == nullptr) {
        return 0;
    }
    const int freeCount = _currentRewardGrp->freeRewardCount();
    // Counts the levels gained past the free rewards, capped by maxLevel. With 30 free rewards and
    // maxLevel 50, level 35 gives 5, level 60 gives 20 and level 12 gives 0.
    return std::max(0, std::min(Utility::SaturatingSub(data->level, freeCount), Utility::SaturatingSub(_battlePassTmpl->maxLevel, freeCount)));
}

void MgrBattlePass::OnBuyVip()
{
    if (BattlePassData* data = battlePassData()) {
        // Set before the recompute, so that magic power is worked out with the paid tier on.
        data->isVip = true;
        _setDirty();
        MgrMagicPower::getInstance()->CaculateMagicPower();
    }
}

void MgrBattlePass::SetGuided()
{
    BattlePassData* data = battlePassData();
    if (data != nullptr && data->needGuide) {
        data->needGuide = false;
        _setDirty();
    }
}

} // namespace Game
