/*
 * Decides which gifts are open by combining the template table with saved records, one per gift.
 * Listing the gifts has a side effect: a gift whose condition holds and that has no record gets
 * one, stamped with the current time, and that starts its clock. From then on the record decides:
 * a sold or expired gift is skipped, and because the record stays, it cannot open again.
 * _dataInfoMap finds records by gift id and must be kept in step with the saved list.
 */
#include "progression/gift/MgrTimeLimitGift.h"

#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"

#include <cstdint>

namespace Game {

bool MgrTimeLimitGift::TimeLimitGiftTemplate::IsConditionMatch() const
{
    switch (condType) {
    case Tp_GameLevel:
        return MgrRoot::getInstance()->IsGameLevelEnough(condParam);
    case Tp_HeroUnlock:
        return MgrPlayer::getInstance()->GetPlayerData(condParam) != nullptr;
    // Needs the hero to be owned as well as starred: condParam names the hero and condValue is the
    // lowest star that passes.
    case Tp_HeroStar: {
        const PlayerData* hero = MgrPlayer::getInstance()->GetPlayerData(condParam);
        return hero != nullptr && hero->star >= condValue;
    }
    // An unknown condition type never matches, so such a gift is not opened by listing.
    default:
        return false;
    }
}

void MgrTimeLimitGift::_initTmpl()
{
    if (_tmplMap) {
        return;
    }
    // Created before the load, so a missing table leaves an empty map and is not tried again.
    _tmplMap.emplace();
    const std::optional<TimeLimitGiftConfig> config = ConfigTable::TryLoad<TimeLimitGiftConfig>(ConfigPath);
    if (!config || !config->tmpls) {
        return;
    }
    for (const TimeLimitGiftTemplate& tmpl : *config->tmpls) {
        _tmplMap->Set(tmpl.id, tmpl);
    }
}

MgrTimeLimitGift::TimeLimitGiftData* MgrTimeLimitGift::_initData()
{
    if (_dataSave == nullptr) {
        _dataSave = MgrData::getInstance()->RegisterSaveData<TimeLimitGiftData>(DataSaveTag, [] { return TimeLimitGiftData{}; });
        if (_dataSave != nullptr && _dataSave->infos) {
            for (size_t i = 0; i < _dataSave->infos->size(); ++i) {
                // Stores positions, not pointers, because the list may reallocate when _append
                // grows it.
                _dataInfoMap.Set((*_dataSave->infos)[i].tmplId, i);
            }
        }
    }
    return _dataSave;
}

MgrTimeLimitGift::GiftInfo* MgrTimeLimitGift::_find(int32_t tmplId)
{
    if (_initData() == nullptr) {
        return nullptr;
    }
    const size_t* at = _dataInfoMap.Find(tmplId);
    return at != nullptr ? &(*_dataSave->infos)[*at] : nullptr;
}

// Needs _dataSave to be set. The returned reference holds only until the next append, which may
// move the records.
MgrTimeLimitGift::GiftInfo& MgrTimeLimitGift::_append(const GiftInfo& info)
{
    if (!_dataSave->infos) {
        _dataSave->infos.emplace();
    }
    _dataSave->infos->push_back(info);
    _dataInfoMap.Set(info.tmplId, _dataSave->infos->size() - 1);
    return _dataSave->infos->back();
}

const MgrTimeLimitGift::TimeLimitGiftTemplate* MgrTimeLimitGift::GetTimeLimitGiftTemplate(int32_t tmplId)
{
    _initTmpl();
    return _tmplMap->Find(tmplId);
}

const MgrTimeLimitGift::TimeLimitGiftTemplate* MgrTimeLimitGift::GetTimeLimitGiftTemplate(const std::string& payId)
{
    _initTmpl();
    for (const auto& [id, tmpl] : *_tmplMap) {
        // buyParam is compared only for payment gifts, so an equal text on a gift of another buy
        // type is not taken for a product id.
        if (tmpl.buyType == TimeLimitGiftTemplate::Tp_Payment && tmpl.buyParam == payId) {
            return &tmpl;
        }
    }
    return nullptr;
}

std::optional<std::vector<MgrTimeLimitGift::GiftInfo>> MgrTimeLimitGift::CaculateActiveTimeLimitGift()
{
    _initTmpl();
    const int32_t now = Utility::GameDate::GetUnixTime();
    std::optional<std::vector<GiftInfo>> open;
    for (const auto& [id, tmpl] : *_tmplMap) {
        // The condition is tested on every listing, so an already opened gift is left out while
        // its condition does not hold, though its clock keeps running.
        if (IsTimeLimitGiftSelled(id) || !tmpl.IsConditionMatch()) {
            continue;
        }
        const GiftInfo* info = _find(id);
        if (info == nullptr) {
            info = &_append(GiftInfo{id, false, false, now});
            MgrData::getInstance()->SetDirty(DataSaveTag);
        } else if (int64_t{info->startTime} + tmpl.lastTime < now) {
            // The end second still counts as open: started at 1000 with lastTime 3600, the gift is
            // listed at 4600 and dropped at 4601. The sum is 64-bit so that a long lastTime cannot
            // overflow.
            continue;
        }
        if (!open) {
            open.emplace();
        }
        // Copied at once, since a later append in this loop may move the record info points to.
        open->push_back(*info);
    }
    return open;
}

bool MgrTimeLimitGift::HasActiveTimeLimitGift()
{
    _initTmpl();
    const int32_t now = Utility::GameDate::GetUnixTime();
    bool open = false;
    // Every gift is looked at: asking starts the clock of each whose condition is met.
    for (const auto& [id, tmpl] : *_tmplMap) {
        if (IsTimeLimitGiftSelled(id) || !tmpl.IsConditionMatch()) {
            continue;
        }
        const GiftInfo* info = _find(id);
        if (info == nullptr) {
            // Must open gifts by the same rules as CaculateActiveTimeLimitGift; a change to one
            // loop belongs in the other too.
            _append(GiftInfo{id, false, false, now});
            MgrData::getInstance()->SetDirty(DataSaveTag);
        } else if (int64_t{info->startTime} + tmpl.lastTime < now) {
            continue;
        }
        open = true;
    }
    return open;
}

bool MgrTimeLimitGift::IsTimeLimitGiftSelled(int32_t tmplId)
{
    const GiftInfo* info = _find(tmplId);
    return info != nullptr && info->isSelled;
}

bool MgrTimeLimitGift::IsTimeLimitGiftGuided(int32_t tmplId)
{
    const GiftInfo* info = _find(tmplId);
    return info != nullptr && info->isGuided;
}

void MgrTimeLimitGift::SetGuided(int32_t tmplId)
{
    GiftInfo* info = _find(tmplId);
    // A gift without a record is ignored, so guiding never creates one or starts a clock.
    if (info != nullptr && !info->isGuided) {
        info->isGuided = true;
        MgrData::getInstance()->SetDirty(DataSaveTag);
    }
}

void MgrTimeLimitGift::SetSelled(int32_t tmplId)
{
    if (_initData() == nullptr) {
        return;
    }
    if (GiftInfo* info = _find(tmplId)) {
        if (info->isSelled) {
            return;
        }
        info->isSelled = true;
    } else {
        // Bought before any record existed: the new one is set as guided and sold. Its start time
        // of 0 does no harm to listing, which skips sold gifts before looking at the time.
        _append(GiftInfo{tmplId, true, true, 0});
    }
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

} // namespace Game
