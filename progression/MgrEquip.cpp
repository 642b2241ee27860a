/*
 * Loads the equipment configuration on demand and answers questions about levels, attribute
 * values, costs, fusing and dismantling. GetEquipTemplate reads one template and links it to
 * attribute, upgrade, fuse and dismantle tables, which _subTable caches by id and shares between
 * templates. Prepare fills the derived parts of a table before it enters the cache, and the
 * templates' own methods read those parts. Qualities and types count from 1, so their rows sit at
 * index minus one. IsEquipEnhanceOpen affects several answers: while it is false, fuse lookups
 * give null and the maximum level is 1.
 */
#include "progression/MgrEquip.h"

#include "account/MgrLang.h"
#include "account/MgrMagicPower.h"
#include "account/MgrRoot.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/ResLoader.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "progression/EquipData.h"
#include "skill/skill/Skill.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {

// Read anew on each call, so a level limit follows the current magic power and must not be cached
// by the templates.
int32_t EquipMaxLevelBonus() { return MgrMagicPower::getInstance()->GetMagicPower(MgrMagicPower::Tp_EquipMaxLevel_Add); }
void ApplyEquipUpgradeCostReduce(int32_t& cost)
{
    MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_EquipUpgradeCost_Reduce, &cost);
}

Engine::Color ColorOf(const std::array<int32_t, 3>& num)
{
    // Maps channels from 0-255 to 0-1 with full opacity; 51 becomes 0.2.
    return Engine::Color{num[0] / 255.0f, num[1] / 255.0f, num[2] / 255.0f, 1.0f};
}

// A description without a placeholder still shows its value, after it.
std::string DescWithValue(const std::string& format, const Utility::TextArg& value)
{
    // Searches for the opening part only, so a placeholder with a format suffix also counts.
    // Without one, "Attack" and 25 give "Attack 25".
    if (format.find("{0") != std::string::npos) {
        return Utility::TextFormat::Format(format, {value});
    }
    const std::string shown = Utility::TextFormat::Format("{0}", {value});
    return format.empty() ? shown : format + " " + shown;
}

} // namespace

const std::array<std::string, 2> MgrEquip::EquipAttributeTemplate::AttrName{"Max HP", "Attack"};

// Gives the highest level reachable at a quality. If that quality has no values, the nearest lower
// one that has some is used; with values at 1 and 3, quality 2 reads quality 1. The result is 0
// when nothing is found.
int32_t MgrEquip::EquipAttributeTemplate::GetQualityLevel(int32_t quality) const
{
    // A stored quality may lie far past the table's highest.
    const int32_t highest = static_cast<int32_t>(std::min<size_t>(qualityLevelMap.size(), std::numeric_limits<int32_t>::max()));
    for (int32_t q = std::min(quality, highest); q >= 1; --q) {
        if (static_cast<size_t>(q) > qualityLevelMap.size() || qualityLevelMap[static_cast<size_t>(q) - 1].empty()) {
            continue;
        }
        // Cells are indexed by level from 0, so the last index is the highest level that has a
        // value.
        const int32_t top = static_cast<int32_t>(qualityLevelMap[static_cast<size_t>(q) - 1].size()) - 1;
        // The limit of the quality found, not of the one asked for.
        if (qualityLevelLimit && static_cast<size_t>(q) <= qualityLevelLimit->size()) {
            // The bonus raises the limit but not past the table: limit 20 with bonus 5 gives 25,
            // or 22 if the values end at level 22.
            return std::min((*qualityLevelLimit)[static_cast<size_t>(q) - 1] + EquipMaxLevelBonus(), top);
        }
        return top;
    }
    return 0;
}

// Finds the lowest quality with values; 0 means the table has none, as real qualities start at 1.
int32_t MgrEquip::EquipAttributeTemplate::GetAttrValueMinQuality() const
{
    for (size_t q = 0; q < qualityLevelMap.size(); ++q) {
        if (!qualityLevelMap[q].empty()) {
            return static_cast<int32_t>(q) + 1;
        }
    }
    return 0;
}

// Looks up a value and falls back downwards, first to the nearest quality with values, then to the
// nearest filled level. The quality is settled first: if it has no value at or below the level,
// the result is null and lower qualities are not tried.
const MgrEquip::EquipAttributeTemplate::AttrValue* MgrEquip::EquipAttributeTemplate::GetAttrValue(
    int32_t quality, int32_t level) const
{
    if (quality <= 0) {
        return nullptr;
    }
    const std::vector<const AttrValue*>* cells = nullptr;
    for (size_t q = std::min(static_cast<size_t>(quality), qualityLevelMap.size()); q >= 1; --q) {
        if (!qualityLevelMap[q - 1].empty()) {
            cells = &qualityLevelMap[q - 1];
            break;
        }
    }
    if (cells == nullptr) {
        return nullptr;
    }
    // While enhancement is closed every level reads as level 1.
    const int32_t lv = (IsEquipEnhanceOpen() || level < 2) ? level : 1;
    if (lv < 0) {
        return nullptr;
    }
    // Starts at the asked level or the last cell, whichever is lower. With values at levels 1, 2
    // and 5, level 4 gives the value of 2 and level 9 that of 5. The decrement inside the
    // condition keeps the unsigned index from wrapping at 0.
    for (size_t i = std::min(static_cast<size_t>(lv) + 1, cells->size()); i-- > 0;) {
        if ((*cells)[i] != nullptr) {
            return (*cells)[i];
        }
    }
    return nullptr;
}

std::string MgrEquip::EquipAttributeTemplate::GetAttrDesc(const AttrValue& valTmpl) const
{
    const std::string format = MgrLang::GetDesc(desc);
    switch (attrType) {
    case Tp_MaxHp:
    case Tp_Attack:
        return DescWithValue(format, valTmpl.value);
    case Tp_MaxHpPct:
    case Tp_AttackPct:
        // Percent attributes are stored in hundredths of a percent: 1250 is shown as 12.5.
        return DescWithValue(format, static_cast<float>(valTmpl.value) / 100.0f);
    case Tp_Skill: {
        const std::shared_ptr<Skill::Skill> skill = ResLoader::LoadSkill(valTmpl.valueStr);
        const std::string skillDesc = skill != nullptr ? MgrLang::GetDesc(skill->skillDescription()) : std::string();
        return DescWithValue(format, skillDesc);
    }
    default:
        return format;
    }
}

// The row index is the level itself. A level outside the table costs 0, so callers cannot tell a
// free upgrade from one that is not listed by this result alone.
int32_t MgrEquip::EquipUpgradeTemplate::GetCostCoin(int32_t level) const
{
    if (level < 0 || static_cast<size_t>(level) >= costCoins.size()) {
        return 0;
    }
    int32_t cost = costCoins[static_cast<size_t>(level)];
    // The reduction is applied to a local copy, so the table keeps its listed price.
    if (cost >= 1) {
        ApplyEquipUpgradeCostReduce(cost);
    }
    return cost;
}

// Null means either that fusing is closed or that the table has no row for this quality, so
// callers must check it in both cases.
const MgrEquip::EquipFuseTemplate::FuseQualityTemplate* MgrEquip::EquipFuseTemplate::GetFuseQualityTemplate(
    int32_t quality) const
{
    if (quality <= 0 || !IsEquipEnhanceOpen() || static_cast<size_t>(quality) > fuseQualitys.size()) {
        return nullptr;
    }
    return &fuseQualitys[static_cast<size_t>(quality) - 1];
}

// Decides whether two items may be paired under a cost rule. Two quality 3 items with different
// template ids match by Tp_Quality but not by Tp_TmplQuality; an unknown rule matches nothing.
bool MgrEquip::EquipFuseTemplate::FuseQualityTemplate::IsEquipMatch(
    const EquipData& eqDataA, const EquipData& eqDataB, int32_t costEqType)
{
    switch (costEqType) {
    case Tp_Quality:
        return eqDataA.quality == eqDataB.quality;
    case Tp_TmplQuality:
        return eqDataA.tmplId == eqDataB.tmplId && eqDataA.quality == eqDataB.quality;
    default:
        return false;
    }
}

void MgrEquip::EquipTemplate::ShowEquipTag(Engine::Image* image, const EquipTemplate& tmpl)
{
    Utility::GameUI::SetSprite(image, Utility::TextFormat::Format("MainScene/Equip/eqType{0}", {tmpl.type}));
}

void MgrEquip::EquipTemplate::ShowSubTypeTag(Engine::Image* image) const
{
    if (image == nullptr) {
        return;
    }
    if (subType <= 0) {
        image->gameObject()->SetActive(false);
        return;
    }
    // Reactivates the object, since an earlier call for an item without a subtype may have hidden
    // the same image.
    image->gameObject()->SetActive(true);
    Utility::GameUI::SetSprite(image, Utility::TextFormat::Format("MainScene/Equip/eqSubType{0}", {subType}));
}

// Takes the highest limit among all attributes, so limits of 20 and 30 give 30. Attributes whose
// values end earlier stay at their last one, because GetAttrValue falls back to it.
int32_t MgrEquip::EquipTemplate::GetQualityMaxLevel(int32_t quality) const
{
    if (!IsEquipEnhanceOpen()) {
        return 1;
    }
    int32_t best = 0;
    for (const auto* attrs : {&baseAttrs, &extraAttrs}) {
        if (!*attrs) {
            continue;
        }
        // The pointers need no null check: GetEquipTemplate rejects a template if one of its
        // attribute tables fails to load.
        for (const EquipAttributeTemplate* attr : **attrs) {
            best = std::max(best, attr->GetQualityLevel(quality));
        }
    }
    return best;
}

void MgrEquip::_loadCatalogue()
{
    if (_eqQualityTmplAry) {
        return;
    }
    // Doubles as the loaded mark. It is set before the load, so a failure leaves an empty
    // catalogue and no further attempts.
    _eqQualityTmplAry.emplace();
    std::optional<EquipTemplateConfig> config = ConfigTable::Load<EquipTemplateConfig>("Config/Equip");
    if (!config) {
        return;
    }
    *_eqQualityTmplAry = std::move(config->equipQualitys);
    for (size_t i = 0; i < _eqQualityTmplAry->size(); ++i) {
        EquipQualityTemplate& row = (*_eqQualityTmplAry)[i];
        // The id comes from the row's position, so reordering the quality rows in the config
        // changes which quality each one describes.
        row.id = static_cast<int32_t>(i) + 1;
        row.color = ColorOf(row.colorNum);
    }
    _eqTypeTmplAry = std::move(config->equipTypes);
    _equipEnhanceOpenFuncId = config->equipEnhanceOpenFuncId;
}

int32_t MgrEquip::GetQualityAmount()
{
    _loadCatalogue();
    return static_cast<int32_t>(_eqQualityTmplAry->size());
}

bool MgrEquip::IsEquipEnhanceOpen()
{
    // The catalogue has to be loaded first because that sets the function id read below. An id of
    // 0 or less means enhancement has no unlock condition.
    getInstance()->_loadCatalogue();
    return _equipEnhanceOpenFuncId <= 0 || MgrRoot::getInstance()->IsFuncOpend(_equipEnhanceOpenFuncId);
}

const MgrEquip::EquipQualityTemplate* MgrEquip::GetEquipQualityTemplate(int32_t quality)
{
    _loadCatalogue();
    if (quality < 1 || static_cast<size_t>(quality) > _eqQualityTmplAry->size()) {
        Engine::Debug::LogError("equip quality " + std::to_string(quality) + " not exist");
        return nullptr;
    }
    return &(*_eqQualityTmplAry)[static_cast<size_t>(quality) - 1];
}

const MgrEquip::EquipTypeTemplate* MgrEquip::GetEquipTypeTemplate(int32_t type)
{
    _loadCatalogue();
    if (type < 1 || static_cast<size_t>(type) > _eqTypeTmplAry.size()) {
        Engine::Debug::LogError("equip type " + std::to_string(type) + " not exist");
        return nullptr;
    }
    return &_eqTypeTmplAry[static_cast<size_t>(type) - 1];
}

namespace {

// Fills what a table derives from its rows; false when the rows are broken.
template <class T>
bool Prepare(T& /*table*/)
{
    // Tables without derived fields, such as the fuse and dismantle ones, need no work. The
    // specialisations below must stay ahead of the first use that instantiates them.
    return true;
}

// Builds running totals of the listed costs from EquipDefaultLevel on; entries below it stay 0.
// Costs of 100, 200, 300 from that row give 100, 300, 600. The sum saturates instead of
// overflowing, and the reduction from GetCostCoin is not included.
template <>
bool Prepare(MgrEquip::EquipUpgradeTemplate& table)
{
    table.costTotalCoins.assign(table.costCoins.size(), 0);
    int32_t sum = 0;
    for (size_t j = MgrEquip::EquipDefaultLevel; j < table.costCoins.size(); ++j) {
        sum = Utility::SaturatingAdd(sum, table.costCoins[j]);
        table.costTotalCoins[j] = sum;
    }
    return true;
}

// Turns the flat value list into a grid by quality minus one and level. A single value at quality
// 3, level 2 makes two empty rows and a third with two null cells before it. Readers must
// therefore expect empty rows and null cells, but the last cell of a non-empty row is always
// filled.
template <>
bool Prepare(MgrEquip::EquipAttributeTemplate& table)
{
    auto& outer = table.qualityLevelMap;
    outer.clear();
    for (const MgrEquip::EquipAttributeTemplate::AttrValue& value : table.values) {
        // Checked before the casts below, where a quality of 0 or a negative level would become a
        // huge index.
        if (value.quality < 1 || value.level < 0) {
            ConfigTable::Broken("Config/EquipAttrs/" + std::to_string(table.id) + " has a value at quality " +
                std::to_string(value.quality) + " level " + std::to_string(value.level));
            return false;
        }
        if (outer.size() < static_cast<size_t>(value.quality)) {
            outer.resize(static_cast<size_t>(value.quality));
        }
        auto& inner = outer[static_cast<size_t>(value.quality) - 1];
        if (inner.size() <= static_cast<size_t>(value.level)) {
            inner.resize(static_cast<size_t>(value.level) + 1, nullptr);
        }
        // A later value for the same cell replaces the earlier one.
        inner[static_cast<size_t>(value.level)] = &value;
    }
    return true;
}

} // namespace

// Returns the shared table for an id, loading it on first use. Failures are not cached, so a later
// request tries again. Each table has its own allocation, which keeps the pointers held by
// equipment templates valid while the cache grows.
template <class T>
const T* MgrEquip::_subTable(std::map<int32_t, std::unique_ptr<T>>& cache, const char* folder, int32_t id)
{
    if (const auto it = cache.find(id); it != cache.end()) {
        return it->second.get();
    }
    // A template naming a table that does not exist is a broken installation.
    std::optional<T> loaded = ConfigTable::Load<T>(std::string(folder) + std::to_string(id));
    if (!loaded) {
        return nullptr;
    }
    // Derived cells point into the rows: prepared where the table will stay.
    auto table = std::make_unique<T>(std::move(*loaded));
    // Set before Prepare, which names the id when it reports a broken value.
    table->id = id;
    if (!Prepare(*table)) {
        return nullptr;
    }
    return cache.emplace(id, std::move(table)).first->second.get();
}

// Returns a template only when everything it refers to has loaded, so a non-null result has its
// upgrade, fuse and dismantle tables. A failed template is not cached, though the tables it
// already loaded stay cached for others.
const MgrEquip::EquipTemplate* MgrEquip::GetEquipTemplate(int32_t equipId)
{
    if (const auto it = _eqTmplMap.find(equipId); it != _eqTmplMap.end()) {
        return it->second.get();
    }
    _loadCatalogue();
    std::optional<EquipTemplate> tmpl = ConfigTable::TryLoad<EquipTemplate>("Config/Equips/" + std::to_string(equipId));
    if (!tmpl) {
        return nullptr;
    }
    tmpl->id = equipId;
    const auto resolve = [this](const std::optional<std::vector<int32_t>>& ids,
                             std::optional<std::vector<const EquipAttributeTemplate*>>& out) {
        // A missing id list is valid and leaves the output unset, which GetQualityMaxLevel skips.
        if (!ids) {
            return true;
        }
        out.emplace();
        for (const int32_t id : *ids) {
            const EquipAttributeTemplate* attr = _subTable(_eqAttrTmplMap, "Config/EquipAttrs/", id);
            if (attr == nullptr) {
                return false;
            }
            out->push_back(attr);
        }
        return true;
    };
    if (!resolve(tmpl->baseAttrIds, tmpl->baseAttrs) || !resolve(tmpl->extraAttrIds, tmpl->extraAttrs)) {
        return nullptr;
    }
    tmpl->upgradeTmpl = _subTable(_eqUpgradeTmplMap, "Config/EquipUpgrades/", tmpl->upgradeTmplId);
    tmpl->fuseTmpl = _subTable(_eqFuseTmplMap, "Config/EquipFuses/", tmpl->fuseTmplId);
    tmpl->dismantleTmpl = _subTable(_eqDismantleTmplMap, "Config/EquipDismantles/", tmpl->dismantleTmplId);
    if (tmpl->upgradeTmpl == nullptr || tmpl->fuseTmpl == nullptr || tmpl->dismantleTmpl == nullptr) {
        return nullptr;
    }
    return _eqTmplMap.emplace(equipId, std::make_unique<EquipTemplate>(std::move(*tmpl))).first->second.get();
}

const MgrEquip::EquipDismantleTemplate::BaseReward* MgrEquip::GetEquipDismantleBaseReward(
    int32_t equipId, int32_t quality)
{
    const EquipTemplate* tmpl = GetEquipTemplate(equipId);
    // Besides an unknown item, a quality beyond the reward rows gives null, so the caller has to
    // handle an item without a base reward.
    if (tmpl == nullptr || tmpl->dismantleTmpl == nullptr || quality < 1 ||
        static_cast<size_t>(quality) > tmpl->dismantleTmpl->qualityReward.size()) {
        return nullptr;
    }
    return &tmpl->dismantleTmpl->qualityReward[static_cast<size_t>(quality) - 1];
}

// Gives the coins spent to reach a level, read from the entry one below it. With the totals 100,
// 300, 600, two levels above the default returns 300. The default level returns 0, as nothing was
// spent yet.
int32_t MgrEquip::GetEquipDismantleLevelReward(int32_t equipId, int32_t level)
{
    const EquipTemplate* tmpl = GetEquipTemplate(equipId);
    if (tmpl == nullptr || tmpl->upgradeTmpl == nullptr || level <= EquipDefaultLevel ||
        tmpl->upgradeTmpl->costTotalCoins.size() < static_cast<size_t>(level)) {
        return 0;
    }
    return tmpl->upgradeTmpl->costTotalCoins[static_cast<size_t>(level) - 1];
}

} // namespace Game
