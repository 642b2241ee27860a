/*
 * Rates a won run in stars, keeps each chapter's best rating in the save data and hands the
 * rewards of earned stars to callers. A win goes from GetChapterWinStar through _find or _append
 * into the saved list; the reward queries pair those records with the star tables in _iterEarned.
 * Tables and records load separately on first use, in _initTmpl and _initData. _find and _append
 * rely on the position index that _initData builds, so it has to run before either of them. What
 * they return points into a vector and may be invalid after the next _append.
 */
#include "progression/MgrChapterStar.h"

#include "account/MgrData.h"
#include "account/MgrMagicPower.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/config/ConfigTable.h"
#include "progression/MgrChapter.h"


namespace Game {

namespace {

constexpr const char* kConfigPath = "Config/ChapterStar";

using StarInfo = MgrChapterStar::ChapterStarTemplate::StarInfo;
using RewardInfo = StarInfo::RewardInfo;

// Chapters completed before stars existed get the stars that ask only for completion.
int LeadingCompleteStars(const std::vector<StarInfo>& starInfos)
{
    // Only the unbroken run at the front counts, because a rating is a number of stars from the
    // first one on. Condition types 0, 0, 1 give 2, while 1, 0 gives 0.
    int n = 0;
    while (n < static_cast<int>(starInfos.size()) && starInfos[static_cast<size_t>(n)].conditionType == StarInfo::Tp_ChapterComplete) {
        ++n;
    }
    return n;
}

bool ConditionHolds(int conditionType, const GameLogicGlobal& run)
{
    switch (conditionType) {
    case StarInfo::Tp_ChapterComplete:
        return true;
    case StarInfo::Tp_CCWithOutRevive:
        return run.reviveCount == 0;
    case StarInfo::Tp_CCWithOutDead:
        return run.heroDeadCount == 0;
    // An unknown condition type fails, which ends the count in GetChapterWinStar at that star.
    default:
        return false;
    }
}

} // namespace

MgrChapterStar::MgrChapterStar() = default;

const MgrChapterStar::ChapterStarTemplate* MgrChapterStar::GetChapterStarTemplate(int chapterId)
{
    _initTmpl();
    // The map is filled once and not changed afterwards, so the returned pointer stays valid as
    // long as the manager does.
    const auto found = _chapterStarTmplMap->find(chapterId);
    return found == _chapterStarTmplMap->end() ? nullptr : &found->second;
}

int MgrChapterStar::GetChapterStar(int chapterId)
{
    _initData();
    const ChapterStarData* data = _find(chapterId);
    return data != nullptr ? data->star : 0;
}

int MgrChapterStar::GetChapterHasStarAmount()
{
    _initData();
    return static_cast<int>(_chapterStarDataMap.size());
}

void MgrChapterStar::IterStarReward(const IterFunc& iterFunc)
{
    _initData();
    // Calling an empty std::function would throw.
    if (!iterFunc) {
        return;
    }
    // The callback must not add a star record: _append could move the list that _iterEarned is
    // reading from.
    for (const auto& [chapterId, at] : _chapterStarDataMap) {
        const ChapterStarTemplate* tmpl = GetChapterStarTemplate(chapterId);
        if (tmpl != nullptr) {
            _iterEarned((*_dataSave->chapterStars)[at], *tmpl, iterFunc);
        }
    }
}

int MgrChapterStar::ApplyThisChapterCoinAdd(int chapterId, int coin)
{
    // Loads the records itself: a run's loot may be applied before anything else asked for them.
    _initData();
    const ChapterStarData* data = _find(chapterId);
    const ChapterStarTemplate* tmpl = data != nullptr ? GetChapterStarTemplate(chapterId) : nullptr;
    if (tmpl == nullptr) {
        return coin;
    }
    // The bonuses are added up first and applied once, so they do not compound. Values 500 and 300
    // make 800 ten-thousandths, which turns 1000 coins into 1080.
    int sum = 0;
    _iterEarned(*data, *tmpl, [&sum](const RewardInfo& rwd) {
        if (rwd.type == RewardInfo::Tp_ThisChapterCoin_Add) {
            sum = Utility::SaturatingAdd(sum, rwd.value);
        }
    });
    // A total of zero or less changes nothing, so this path cannot lower the coin.
    if (sum <= 0) {
        return coin;
    }
    return Utility::SaturatingAdd(coin, MgrMagicPower::TenThousandthOf(coin, sum));
}

int MgrChapterStar::GetChapterWinStar()
{
    const GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    const ChapterStarTemplate* tmpl = GetChapterStarTemplate(run.chapterId);
    if (tmpl == nullptr || !tmpl->starInfos) {
        return 0;
    }
    // Stars are earned in table order and the first failed condition ends the count. With
    // condition types 0, 1, 2, a run with one revive gets 1 star, whatever its death count.
    int n = 0;
    for (const StarInfo& info : *tmpl->starInfos) {
        if (!ConditionHolds(info.conditionType, run)) {
            break;
        }
        ++n;
    }
    return n;
}

void MgrChapterStar::OnChapterWin()
{
    const int n = GetChapterWinStar();
    if (n == 0) {
        return;
    }
    // Loads the records itself, so that a win before any star lookup is not lost.
    _initData();
    if (_dataSave == nullptr) {
        return;
    }
    const int chapterId = GameLogicGlobal::getInstance()->chapterId;
    ChapterStarData* data = _find(chapterId);
    if (data == nullptr) {
        // The 0 does not last: n is at least 1 here, so the comparison below raises it at once.
        data = &_append(chapterId, 0);
    }
    // A weaker replay keeps the better rating: a record of 3 stays 3 after a 1-star win.
    if (data->star < n) {
        data->star = n;
    }
    MgrData::getInstance()->SetDirty(DataSaveTag);
    MgrMagicPower::getInstance()->CaculateMagicPower();
}

void MgrChapterStar::_initTmpl()
{
    if (_chapterStarTmplMap) {
        return;
    }
    // Created before loading, so a missing config leaves an empty map and is not loaded again on
    // each lookup.
    _chapterStarTmplMap.emplace();
    const std::optional<ConfigChapterStar> config = ConfigTable::LoadOptional<ConfigChapterStar>(kConfigPath);
    if (!config || !config->tmpls) {
        return;
    }
    for (const ChapterStarTemplate& tmpl : *config->tmpls) {
        if (!_chapterStarTmplMap->emplace(tmpl.id, tmpl).second) {
            ConfigTable::Broken(std::string("config ") + kConfigPath + " lists chapter " + std::to_string(tmpl.id) + " twice");
            return;
        }
    }
}

void MgrChapterStar::_initData()
{
    if (_dataSave != nullptr) {
        return;
    }
    _dataSave = MgrData::getInstance()->RegisterSaveData<ChapterStarDataSave>(DataSaveTag, [] { return ChapterStarDataSave{}; });
    // The pointer stays null when registration fails, so the next call tries again.
    if (_dataSave == nullptr) {
        return;
    }
    _chapterStarDataMap.Clear();
    if (_dataSave->chapterStars) {
        const std::vector<ChapterStarData>& list = *_dataSave->chapterStars;
        // The index holds positions, not addresses, because the vector may move its elements when
        // it grows.
        for (size_t i = 0; i < list.size(); ++i) {
            _chapterStarDataMap.Set(list[i].id, i);
        }
    }
    // Not marked dirty: the migrated records reach the file with the next star change.
    MgrChapter& chapters = *MgrChapter::getInstance();
    const int maxChapterId = chapters.maxChapterId();
    // Runs after the index is built, so that _find can tell which completed chapters already have
    // a record; those keep their saved rating.
    for (int chapterId = 1; chapterId <= maxChapterId; ++chapterId) {
        if (!chapters.IsChapterComplete(chapterId) || _find(chapterId) != nullptr) {
            continue;
        }
        const ChapterStarTemplate* tmpl = GetChapterStarTemplate(chapterId);
        if (tmpl == nullptr || !tmpl->starInfos) {
            continue;
        }
        if (const int n = LeadingCompleteStars(*tmpl->starInfos); n > 0) {
            _append(chapterId, n);
        }
    }
}

MgrChapterStar::ChapterStarData* MgrChapterStar::_find(int chapterId)
{
    // Without save data the index is empty, so the lookup misses and _dataSave is not
    // dereferenced.
    const size_t* at = _chapterStarDataMap.Find(chapterId);
    return at != nullptr ? &(*_dataSave->chapterStars)[*at] : nullptr;
}

MgrChapterStar::ChapterStarData& MgrChapterStar::_append(int chapterId, int star)
{
    if (!_dataSave->chapterStars) {
        _dataSave->chapterStars.emplace();
    }
    std::vector<ChapterStarData>& list = *_dataSave->chapterStars;
    list.push_back(ChapterStarData{chapterId, star});
    // List and index must change together; after the push the new record sits at the last
    // position.
    _chapterStarDataMap.Set(chapterId, list.size() - 1);
    return list.back();
}

void MgrChapterStar::_iterEarned(const ChapterStarData& data, const ChapterStarTemplate& tmpl, const IterFunc& iterFunc) const
{
    if (!tmpl.starInfos) {
        return;
    }
    const std::vector<StarInfo>& stars = *tmpl.starInfos;
    for (int i = 0; i < data.star && i < static_cast<int>(stars.size()); ++i) {
        // A star without rewards is passed over, and later earned stars still give theirs.
        if (!stars[static_cast<size_t>(i)].rwdInfos) {
            continue;
        }
        for (const RewardInfo& rwd : *stars[static_cast<size_t>(i)].rwdInfos) {
            iterFunc(rwd);
        }
    }
}

} // namespace Game
