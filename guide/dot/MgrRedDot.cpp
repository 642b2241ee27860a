/*
 * Decides which notification dots show and records their acknowledgements. IsDot finds a rule by
 * type in a table filled by the constructor and runs it with the caller's parameter; SetDoted does
 * the same in a smaller second table. Rules read the other managers' current state when asked,
 * except that the check for empty hero slots goes through a count cache. Shop, fuse and patrol
 * acknowledgements live only in memory, while those for the equipment shop and the battle pass
 * purchase go into a saved record, registered on first use and marked dirty when written.
 */
#include "guide/dot/MgrRedDot.h"

#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"
#include "progression/MgrChapter.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "progression/MgrHero.h"
#include "progression/MgrTechnology.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/gift/MgrDailySign.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "progression/patrol/MgrPatrol.h"
#include "progression/shop/MgrEquipShop.h"
#include "progression/shop/MgrShop.h"

#include <algorithm>

namespace Game {

namespace {

// Shared by the daily sign and equipment shop rules, so both turn over at the same refresh time in
// the same zone.
bool IsNewDaySince(int32_t storedTime, int32_t now)
{
    return Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, storedTime, now, MgrRoot::DailyRefreshTime);
}

// Null when the variant holds another alternative, so a rule asked with the wrong kind of
// parameter answers no instead of throwing.
const int32_t* IntParam(const MgrRedDot::DotParam& param) { return std::get_if<int32_t>(&param); }

// The owned hero named by a hero template id parameter; null for anything else.
PlayerData* OwnedHero(const MgrRedDot::DotParam& param)
{
    const int32_t* heroId = IntParam(param);
    return heroId != nullptr ? MgrPlayer::getInstance()->GetPlayerData(*heroId) : nullptr;
}

bool IsHeroSoulUnlockable(int32_t heroId) { return MgrPlayer::getInstance()->IsHeroSoulUnlockable(heroId); }

// The slot is a position in HeroEquipTypes, not a type number. A missing or too short list counts
// as empty, as does an id of 0.
bool IsSlotEmpty(const PlayerData& pData, size_t slot)
{
    return !pData.equips || pData.equips->size() <= slot || (*pData.equips)[slot] == 0;
}

// Free pieces by template and quality, by quality, and in all, for the fuse dot.
class FuseCounts {
public:
    // A negative amount is clamped to 0, because the cast to size_t would turn it into a huge
    // vector size.
    explicit FuseCounts(int32_t qualityAmount) : _qualityAmount(std::max(qualityAmount, 0))
    {
        _byQuality.assign(static_cast<size_t>(_qualityAmount), 0);
    }

    void Add(const EquipData& piece)
    {
        // Must come before the indexing by quality - 1 below. A rejected piece is left out of the
        // total too.
        if (!_inRange(piece.quality)) {
            return;
        }
        std::vector<int32_t>& perTmpl = _byTmpl[piece.tmplId];
        // Sizes the row with zeros the first time a template is seen; for later pieces it changes
        // nothing and the counts stay.
        perTmpl.resize(static_cast<size_t>(_qualityAmount), 0);
        ++perTmpl[static_cast<size_t>(piece.quality) - 1];
        ++_byQuality[static_cast<size_t>(piece.quality) - 1];
        ++total;
    }

    int32_t TmplQuality(int32_t tmplId, int32_t quality) const
    {
        const auto it = _byTmpl.find(tmplId);
        return it != _byTmpl.end() && _inRange(quality) ? it->second[static_cast<size_t>(quality) - 1] : 0;
    }
    int32_t Quality(int32_t quality) const
    {
        return _inRange(quality) ? _byQuality[static_cast<size_t>(quality) - 1] : 0;
    }

    int32_t total = 0;

private:
    // Qualities start at 1, so with 5 qualities the values 1 to 5 map to indexes 0 to 4.
    bool _inRange(int32_t quality) const { return quality >= 1 && quality <= _qualityAmount; }

    int32_t _qualityAmount = 0;
    std::map<int32_t, std::vector<int32_t>> _byTmpl;
    std::vector<int32_t> _byQuality;
};

// Tells whether the counted pieces cover the material costs of this piece's fuse row. With two
// same-template costs and one same-quality cost, a worn piece needs 2 of its template and quality
// and 3 of its quality; a free one needs 3 and 4, as it is counted itself.
bool CanFuse(const EquipData& piece, const MgrEquip::EquipTemplate* tmpl, bool isWorn, const FuseCounts& counts)
{
    if (tmpl == nullptr || tmpl->fuseTmpl == nullptr) {
        return false;
    }
    const auto* row = tmpl->fuseTmpl->GetFuseQualityTemplate(piece.quality);
    // A level of -1 closes the row and 0 sets no level condition; only a positive level is checked
    // against the player.
    if (row == nullptr || row->gameLevel == -1 ||
        (row->gameLevel > 0 && !MgrRoot::getInstance()->IsGameLevelEnough(row->gameLevel))) {
        return false;
    }
    using Row = MgrEquip::EquipFuseTemplate::FuseQualityTemplate;
    const auto sameTmpl = static_cast<int32_t>(std::count(row->costEquips.begin(), row->costEquips.end(), Row::Tp_TmplQuality));
    const auto sameQuality = static_cast<int32_t>(std::count(row->costEquips.begin(), row->costEquips.end(), Row::Tp_Quality));
    // A free piece is among the counts; it cannot be its own material.
    const int32_t self = isWorn ? 0 : 1;
    // Pieces of the same template are also in the quality count, so the second test must cover
    // both costs together; otherwise one piece could pay for two materials.
    return counts.TmplQuality(piece.tmplId, piece.quality) - self >= sameTmpl &&
        counts.Quality(piece.quality) - self >= sameTmpl + sameQuality;
}

} // namespace

// Rules that need instance state capture this, so the object must stay at its address for as long
// as the tables are used.
MgrRedDot::MgrRedDot()
{
    _isDotFuncs[Tp_Survivors] = [this](const DotParam&) { return _isSurvivors(); };
    _isDotFuncs[Tp_Shop] = [this](const DotParam&) { return _isShop(); };
    _isDotFuncs[Tp_Fuse] = [this](const DotParam&) { return _isFuse(); };
    _isDotFuncs[Tp_EquipCanUpgrade] = [this](const DotParam& p) { return _isEquipCanUpgrade(p); };
    _isDotFuncs[Tp_HeroNeedDoEquip] = [this](const DotParam& p) { return _isHeroNeedDoEquip(p); };
    _isDotFuncs[Tp_HeroCanUpgrade] = [this](const DotParam& p) { return _isHeroCanUpgrade(p); };
    _isDotFuncs[Tp_EquipCanDoEquip] = [this](const DotParam& p) { return _isEquipCanDoEquip(p); };
    _isDotFuncs[Tp_TechnologyCanUpgrade] = [](const DotParam&) { return _isTechnologyCanUpgrade(); };
    _isDotFuncs[Tp_BattlePassHasReward] = [](const DotParam&) { return _isBattlePassHasReward(); };
    _isDotFuncs[Tp_EquipShopDailyFree] = [this](const DotParam&) { return _isEquipShopDailyFree(); };
    _isDotFuncs[Tp_TimeLimitGiftGuide] = [](const DotParam&) { return _isTimeLimitGiftGuide(); };
    _isDotFuncs[Tp_HeroCanSoulUnlock] = [](const DotParam& p) { return _isHeroCanSoulUnlock(p); };
    _isDotFuncs[Tp_DailySignCanTake] = [](const DotParam&) { return _isDailySignCanTake(); };
    _isDotFuncs[Tp_GameLevelLow] = [](const DotParam&) { return _isGameLevelLow(); };
    _isDotFuncs[Tp_PatrolHint] = [this](const DotParam&) { return _isPatrolHint(); };
    _isDotFuncs[Tp_BattlePassPurchase] = [this](const DotParam&) { return _isBattlePassPurchase(); };

    // Only these five types can be acknowledged. SetDoted does nothing for the others, whose dots
    // last until their condition ends.
    _setDotedFuncs[Tp_Shop] = [this] { _isShopDoted = true; };
    _setDotedFuncs[Tp_Fuse] = [this] { _isFuseDoted = true; };
    _setDotedFuncs[Tp_EquipShopDailyFree] = [this] { _setEquipShopDoted(); };
    _setDotedFuncs[Tp_PatrolHint] = [this] { _isPatrolDoted = true; };
    _setDotedFuncs[Tp_BattlePassPurchase] = [this] { _setBattlePassPurchaseDoted(); };
}

bool MgrRedDot::IsDot(DotType tp, const DotParam& param)
{
    MgrRedDot* self = getInstance();
    const auto it = self->_isDotFuncs.find(tp);
    return it != self->_isDotFuncs.end() && it->second(param);
}

void MgrRedDot::SetDoted(DotType tp)
{
    MgrRedDot* self = getInstance();
    if (const auto it = self->_setDotedFuncs.find(tp); it != self->_setDotedFuncs.end()) {
        it->second();
    }
}

// Looks up the step to the next star: a hero with 3 stars asks for step 4. When there is no such
// step the answer is no.
bool MgrRedDot::IsHeroCanUpgradeStar(const PlayerData& pData)
{
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(pData.tmplId);
    const auto* step = tmpl != nullptr ? tmpl->GetStarUpgradeInfo(Utility::SaturatingAdd(pData.star, 1)) : nullptr;
    return step != nullptr && MgrPlayer::getInstance()->IsHeroSoulEnough(pData.tmplId, step->needSoul) &&
        MgrRoot::getInstance()->IsCoinEnough(step->needCoin);
}

// Looks for an empty slot that some unworn piece could fill. Two indexes are in play: i is the
// hero's own slot, while the counts are stored by type - 1, so a slot of type 5 reads index 4.
bool MgrRedDot::IsHeroNeedDoEquip(const PlayerData& pData)
{
    _prepareEquipMap();
    const auto& slotTypes = MgrEquip::HeroEquipTypes;
    for (size_t i = 0; i < slotTypes.size(); ++i) {
        if (!IsSlotEmpty(pData, i)) {
            continue;
        }
        const size_t slot = static_cast<size_t>(slotTypes[i]) - 1;
        // No entry means the last count found no unworn piece of this type.
        if (slot >= _equipAmountMap.size() || !_equipAmountMap[slot]) {
            continue;
        }
        const equipTypeInfo& info = *_equipAmountMap[slot];
        // Ordinary pieces fit every hero; bound ones only their own.
        if (info.typeAmount > 0) {
            return true;
        }
        // Widened before subtracting so that an extreme id cannot overflow. Hero 3 reads index 2.
        const int64_t heroIndex = int64_t{pData.tmplId} - 1;
        if (heroIndex >= 0 && heroIndex < static_cast<int64_t>(info.subTypeAmount.size()) &&
            info.subTypeAmount[static_cast<size_t>(heroIndex)] > 0) {
            return true;
        }
    }
    return false;
}

// A piece with subType 0 fits any hero, otherwise subType must equal the hero's template id. The
// scan goes on past a filled slot, so a type listed twice still finds its second slot.
bool MgrRedDot::IsEquipCanDoEquip(const EquipData& eqData, const PlayerData& pData)
{
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(eqData.tmplId);
    if (tmpl == nullptr || (tmpl->subType != 0 && tmpl->subType != pData.tmplId)) {
        return false;
    }
    const auto& slotTypes = MgrEquip::HeroEquipTypes;
    for (size_t i = 0; i < slotTypes.size(); ++i) {
        if (slotTypes[i] == tmpl->type && IsSlotEmpty(pData, i)) {
            return true;
        }
    }
    return false;
}

// Walks hero ids from 1 to the maximum and stops at the first reason found. A hero not owned
// counts only if souls can unlock it; an owned one counts for a star upgrade or an empty slot.
bool MgrRedDot::_isSurvivors()
{
    const int32_t heroIdMax = MgrHero::getInstance()->heroIdMax();
    for (int32_t heroId = 1; heroId <= heroIdMax; ++heroId) {
        const PlayerData* pData = MgrPlayer::getInstance()->GetPlayerData(heroId);
        if (pData == nullptr) {
            if (IsHeroSoulUnlockable(heroId)) {
                return true;
            }
            continue;
        }
        // Star upgrades count here only once chapter 1 is complete. The per-hero rule has no such
        // condition, so a hero's own dot may show while this one does not.
        if ((MgrChapter::getInstance()->IsChapterComplete(1) && IsHeroCanUpgradeStar(*pData)) ||
            IsHeroNeedDoEquip(*pData)) {
            return true;
        }
    }
    return false;
}

// Nothing in this class resets _isShopDoted, so one acknowledgement silences the rule for the life
// of the object, even if new keys or rewards arrive.
bool MgrRedDot::_isShop()
{
    if (_isShopDoted) {
        return false;
    }
    MgrShop* shop = MgrShop::getInstance();
    const MgrRoot* root = MgrRoot::getInstance();
    for (int id = 1; id <= shop->baoxiangTmplAmount(); ++id) {
        const MgrShop::BaoxiangTemplate* tmpl = shop->GetBaoxiangTemplate(id);
        if (tmpl == nullptr || (tmpl->showFuncId != 0 && !root->IsFuncOpend(tmpl->showFuncId))) {
            continue;
        }
        // An entry without a key id can count only through GetBaoxiangAdvAmount. With a key,
        // holding exactly the required amount is enough.
        const bool hasKey = tmpl->baoxiangKeyId > 0 && shop->GetBaoxiangKeyAmount(tmpl->baoxiangKeyId) >= tmpl->baoxiangKeyAmount;
        if (hasKey || shop->GetBaoxiangAdvAmount(*tmpl) > 0) {
            return true;
        }
    }
    for (int id = 1; id <= shop->dailyRewardTmplAmount(); ++id) {
        const MgrShop::DailyRewardTemplate* tmpl = shop->GetDailyRewardTemplate(id);
        if (tmpl != nullptr && shop->GetDailyRewardLeftAmount(*tmpl) > 0) {
            return true;
        }
    }
    return false;
}

// Works in two passes, since every candidate is compared with totals over the whole inventory
// list: first count, then test the worn pieces and the listed ones.
bool MgrRedDot::_isFuse()
{
    if (_isFuseDoted || !MgrEquip::IsEquipEnhanceOpen()) {
        return false;
    }
    MgrEquipData* inventory = MgrEquipData::getInstance();
    FuseCounts counts(MgrEquip::getInstance()->GetQualityAmount());
    for (const MgrEquipData::EquipInfo* info = inventory->GetHeadEquipData(); info != nullptr; info = info->nextData) {
        if (info->data != nullptr) {
            counts.Add(*info->data);
        }
    }
    // The comparison is strict: 14 counted pieces give no dot, 15 go on to the fuse checks.
    if (counts.total <= FuseFreeAmountMin) {
        return false;
    }
    MgrEquip* equips = MgrEquip::getInstance();
    for (const auto& [equipId, heroId] : inventory->GetEquipedMap()) {
        const std::shared_ptr<EquipData> piece = inventory->GetEquipData(equipId);
        if (piece != nullptr && CanFuse(*piece, equips->GetEquipTemplate(piece->tmplId), true, counts)) {
            return true;
        }
    }
    for (const MgrEquipData::EquipInfo* info = inventory->GetHeadEquipData(); info != nullptr; info = info->nextData) {
        if (info->data != nullptr && CanFuse(*info->data, info->tmpl, false, counts)) {
            return true;
        }
    }
    return false;
}

// The level limit depends on the piece's quality and is tested before the cost is looked up, so a
// piece at its limit shows no dot however many coins there are.
bool MgrRedDot::_isEquipCanUpgrade(const DotParam& param)
{
    const int32_t* equipId = IntParam(param);
    const std::shared_ptr<EquipData> piece = equipId != nullptr ? MgrEquipData::getInstance()->GetEquipData(*equipId) : nullptr;
    if (piece == nullptr) {
        return false;
    }
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(piece->tmplId);
    if (tmpl == nullptr || tmpl->upgradeTmpl == nullptr || piece->level >= tmpl->GetQualityMaxLevel(piece->quality)) {
        return false;
    }
    return MgrRoot::getInstance()->IsCoinEnough(tmpl->upgradeTmpl->GetCostCoin(piece->level));
}

bool MgrRedDot::_isHeroNeedDoEquip(const DotParam& param)
{
    const PlayerData* pData = OwnedHero(param);
    return pData != nullptr && IsHeroNeedDoEquip(*pData);
}

bool MgrRedDot::_isHeroCanUpgrade(const DotParam& param)
{
    const PlayerData* pData = OwnedHero(param);
    return pData != nullptr && IsHeroCanUpgradeStar(*pData);
}

bool MgrRedDot::_isEquipCanDoEquip(const DotParam& param)
{
    const auto* ids = std::get_if<std::vector<int32_t>>(&param);
    // The order is fixed: equipment id first, hero template id second. Any other length answers no
    // before the elements are read.
    if (ids == nullptr || ids->size() != 2) {
        return false;
    }
    const std::shared_ptr<EquipData> piece = MgrEquipData::getInstance()->GetEquipData((*ids)[0]);
    const PlayerData* pData = MgrPlayer::getInstance()->GetPlayerData((*ids)[1]);
    return piece != nullptr && pData != nullptr && IsEquipCanDoEquip(*piece, *pData);
}

bool MgrRedDot::_isTechnologyCanUpgrade()
{
    return MgrTechnology::getInstance()->GetTechnologyUpgradeGate() == MgrTechnology::UpgradeGate::Open;
}

bool MgrRedDot::_isBattlePassHasReward()
{
    MgrBattlePass* pass = MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassData* data = pass->battlePassData();
    const MgrBattlePass::BattlePassRewardGroup* group = pass->GetBattlePassRewardGroup();
    if (data == nullptr || group == nullptr) {
        return false;
    }
    const int freeCount = group->freeRewardCount();
    const bool isVip = pass->IsVip();
    // Runs to the lower of the pass level and the free reward count: level 12 with 10 free rewards
    // checks 1 to 10. VIP rewards are checked over the same levels.
    for (int level = 1; level <= std::min(data->level, freeCount); ++level) {
        if ((isVip && !pass->IsVipRewardTaken(level)) || !pass->IsFreeRewardTaken(level)) {
            return true;
        }
    }
    // Reached only when the loop found nothing left to take.
    return data->extraReward < pass->GetExtraRewardAmount();
}

bool MgrRedDot::_isEquipShopDailyFree()
{
    return MgrEquip::IsEquipEnhanceOpen() && !_isEquipShopDoted() && MgrEquipShop::getInstance()->GetDailyFreeAmount() > 0;
}

// An empty optional or an empty list gives no dot, since any_of over nothing is false.
bool MgrRedDot::_isTimeLimitGiftGuide()
{
    const std::optional<std::vector<MgrTimeLimitGift::GiftInfo>> gifts =
        MgrTimeLimitGift::getInstance()->CaculateActiveTimeLimitGift();
    return gifts && std::any_of(gifts->begin(), gifts->end(), [](const auto& gift) { return !gift.isGuided; });
}

bool MgrRedDot::_isHeroCanSoulUnlock(const DotParam& param)
{
    const int32_t* heroId = IntParam(param);
    return heroId != nullptr && IsHeroSoulUnlockable(*heroId);
}

// Needs a new day since the last recorded sign refresh and a day left in the current turn. With 7
// days in the turn, a count of 6 shows the dot and 7 does not.
bool MgrRedDot::_isDailySignCanTake()
{
    MgrDailySign* sign = MgrDailySign::getInstance();
    const MgrDailySign::DataDailySign* data = sign->dataDailySign();
    if (data == nullptr || !IsNewDaySince(data->signRefreshTime, Utility::GameDate::GetUnixTime())) {
        return false;
    }
    const MgrDailySign::DailySignConfig* turn = sign->GetDailySignTemplate(data->tmplTurnId);
    const size_t days = turn != nullptr && turn->tmpls ? turn->tmpls->size() : 0;
    // The negative check must precede the cast, which would turn -1 into a huge value.
    return turn != nullptr && data->signDayCount >= 0 && static_cast<size_t>(data->signDayCount) < days;
}

bool MgrRedDot::_isGameLevelLow() { return !MgrRoot::getInstance()->IsGameLevelEnough(3); }

bool MgrRedDot::_isPatrolHint()
{
    MgrPatrol* patrol = MgrPatrol::getInstance();
    if (!patrol->IsCanShow()) {
        return false;
    }
    const MgrPatrol::PatrolRewardDataSave* data = patrol->dataSave();
    // Strict as well: a patrol started at 1000 gives no dot at 11799 and can show one from 11800.
    // The 64-bit subtraction keeps extreme times from overflowing.
    if (data == nullptr ||
        int64_t{Utility::GameDate::GetUnixTime()} - data->startTime <= PatrolHintSeconds) {
        return false;
    }
    // An acknowledgement belongs to one patrol, told apart by its start time. One made before this
    // rule has seen that start time is cleared below, so IsDot must be asked before SetDoted.
    if (data->startTime == _patrolStartTime) {
        return !_isPatrolDoted;
    }
    // A new patrol since the last question: its dot is not acknowledged yet.
    _isPatrolDoted = false;
    _patrolStartTime = data->startTime;
    return true;
}

// Nothing in this class clears the saved flag, unlike the equipment shop's, which lapses with the
// day.
bool MgrRedDot::_isBattlePassPurchase() { return !_data().isBattlePassPurchaseDoted; }

// A flag from an earlier day is ignored without being changed, so asking never writes to the
// record.
bool MgrRedDot::_isEquipShopDoted()
{
    const RedDotData& data = _data();
    return !IsNewDaySince(data.dailyRefreshTime, Utility::GameDate::GetUnixTime()) && data.isEquipShopDoted;
}

void MgrRedDot::_setEquipShopDoted()
{
    RedDotData& data = _data();
    const int32_t now = Utility::GameDate::GetUnixTime();
    // The stored time must move to today along with the flag; otherwise _isEquipShopDoted would
    // still see a new day and ignore the acknowledgement.
    if (IsNewDaySince(data.dailyRefreshTime, now)) {
        data.dailyRefreshTime = now;
        data.isEquipShopDoted = false;
        _setDirty();
    }
    data.isEquipShopDoted = true;
    _setDirty();
}

void MgrRedDot::_setBattlePassPurchaseDoted()
{
    RedDotData& data = _data();
    if (data.isBattlePassPurchaseDoted) {
        return;
    }
    data.isBattlePassPurchaseDoted = true;
    _setDirty();
}

// Rebuilds the counts of unworn pieces by type when the cache has run out. Callers must run it
// before reading _equipAmountMap.
void MgrRedDot::_prepareEquipMap()
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    // Guarded so that the listener is added once, not on every call. It zeroes the cache time,
    // which makes the next call recount after an equipment change.
    if (!_isEquipMapInited) {
        _isEquipMapInited = true;
        inventory->GetHeadEquipData();
        MgrData::getInstance()->AddGroupChangeListener(MgrEquipData::DataSaveGroup, [this] { _equipMapCacheTime = 0; });
    }
    const int32_t now = Utility::GameDate::GetUnixTime();
    // A count made at 1000 serves calls until 1004 and is redone at 1005.
    if (now < _equipMapCacheTime) {
        return;
    }
    _equipMapCacheTime = Utility::SaturatingAdd(now, EquipMapCacheSeconds);
    // Drops the previous counts; types with no unworn piece stay empty.
    _equipAmountMap.assign(MgrEquip::HeroEquipTypes.size(), std::nullopt);
    const size_t heroIdMax = static_cast<size_t>(std::max(MgrHero::getInstance()->heroIdMax(), 0));
    for (const MgrEquipData::EquipInfo* info = inventory->GetHeadEquipData(); info != nullptr; info = info->nextData) {
        if (info->data == nullptr || info->tmpl == nullptr || inventory->GetEquipedPlayerId(*info->data) != 0) {
            continue;
        }
        const int64_t slot = int64_t{info->tmpl->type} - 1;
        if (slot < 0 || slot >= static_cast<int64_t>(_equipAmountMap.size())) {
            continue;
        }
        std::optional<equipTypeInfo>& entry = _equipAmountMap[static_cast<size_t>(slot)];
        if (!entry) {
            entry.emplace();
            // One counter per hero id, sized before the first bound piece is added below.
            entry->subTypeAmount.assign(heroIdMax, 0);
        }
        const int32_t subType = info->tmpl->subType;
        // Subtype 0 goes to the shared count and 3 to index 2 of the bound ones. A value outside 1
        // to heroIdMax is not counted.
        if (subType == 0) {
            entry->typeAmount = Utility::SaturatingAdd(entry->typeAmount, 1);
        } else if (subType >= 1 && static_cast<size_t>(subType) <= heroIdMax) {
            int32_t& bound = entry->subTypeAmount[static_cast<size_t>(subType) - 1];
            bound = Utility::SaturatingAdd(bound, 1);
        }
    }
}

// Registers the record on first use and keeps the pointer, so all reads and writes here reach the
// same object. A writer must call _setDirty itself.
MgrRedDot::RedDotData& MgrRedDot::_data()
{
    if (_dataSave == nullptr) {
        _dataSave = MgrData::getInstance()->RegisterSaveData<RedDotData>(DataSaveTag, [] { return RedDotData(); });
    }
    return *_dataSave;
}

void MgrRedDot::_setDirty() { MgrData::getInstance()->SetDirty(DataSaveTag); }

} // namespace Game
