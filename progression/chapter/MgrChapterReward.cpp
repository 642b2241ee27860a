/*
 * Tracks progress along the reward ladder with a single saved counter. The next rung is the
 * counter plus one, looked up in a table loaded on first use; a take advances the counter and
 * marks the save dirty. IsRewardTemplateMatch is not consulted on the way, so testing the
 * condition is up to the caller.
 */
#include "progression/chapter/MgrChapterReward.h"

#include "account/MgrData.h"
#include "framework/config/ConfigTable.h"
#include "progression/MgrChapter.h"

#include <cstdint>

namespace Game {

void MgrChapterReward::_init()
{
    if (_config) {
        return;
    }
    // A missing table is tried again on the next call.
    _config = ConfigTable::TryLoad<ConfigChapterReward>(ConfigPath);
    if (_config && _config->tmpls) {
        for (size_t i = 0; i < _config->tmpls->size(); ++i) {
            (*_config->tmpls)[i].id = static_cast<int>(i) + 1;
        }
    }
}

void MgrChapterReward::_initChapterData()
{
    if (_rwdData == nullptr) {
        _rwdData = MgrData::getInstance()->RegisterSaveData<RewardData>(DataSaveTag, [] { return RewardData{}; });
    }
}

const MgrChapterReward::RewardTemplate* MgrChapterReward::GetRewardTemplate(int tmplId)
{
    _init();
    // Ids start at 1, so rung 3 is element 2; 0 or an id past the end gives null.
    if (!_config || !_config->tmpls || tmplId < 1 || tmplId > static_cast<int>(_config->tmpls->size())) {
        return nullptr;
    }
    return &(*_config->tmpls)[static_cast<size_t>(tmplId - 1)];
}

bool MgrChapterReward::IsRewardTemplateMatch(const RewardTemplate& tmpl)
{
    const MgrChapter::ChapterData* data = MgrChapter::getInstance()->GetChapterData(tmpl.chapterId);
    return data != nullptr && data->missionCompleteAmount >= tmpl.stageId;
}

int MgrChapterReward::GetCurrentRewardTmplId()
{
    _initChapterData();
    // Ruling out INT32_MAX keeps the addition below from overflowing. With five rungs, all taken,
    // next is 6, has no row and gives 0.
    if (_rwdData == nullptr || _rwdData->takenTmplId < 0 || _rwdData->takenTmplId == INT32_MAX) {
        return 0;
    }
    const int next = _rwdData->takenTmplId + 1;
    return GetRewardTemplate(next) != nullptr ? next : 0;
}

bool MgrChapterReward::TakeCurrentReward()
{
    if (GetCurrentRewardTmplId() == 0) {
        return false;
    }
    ++_rwdData->takenTmplId;
    MgrData::getInstance()->SetDirty(DataSaveTag);
    return true;
}

} // namespace Game
