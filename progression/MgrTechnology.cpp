/*
 * Keeps the player's place in a fixed technology chain and turns the researched part into
 * per-effect totals and squad skills. Table and save are both read on first use: _initTmpl builds
 * and links the chain, then _initData registers the saved position and replays technologies 1 up
 * to it into the totals. An upgrade moves the position and adds one amount, so no second replay is
 * needed. Skill technologies stay out of the totals and reach the squad through
 * ActiveTechnologySkill.
 */
#include "progression/MgrTechnology.h"

#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrMagicPower.h"
#include "account/MgrRoot.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/ResLoader.h"
#include "hero/roster/PlayerManager.h"
#include "skill/skill/Skill.h"

#include <cmath>
#include <limits>
#include <memory>

namespace Game {

namespace {

constexpr const char* kConfigPath = "Config/Technology";

// Truncation toward zero; a value past the int range (undefined to convert) is clamped.
int TruncateToInt(float value)
{
    // NaN fails both comparisons below and would reach the cast, so it is handled first.
    if (std::isnan(value)) {
        return 0;
    }
    // The bound is 2^31, which a float holds exactly; the largest int, 2147483647, would round up
    // to it, hence >= and not >.
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

int MgrTechnology::TechnologyAttribute::amount() const
{
    return descParams && !descParams->empty() ? TruncateToInt(descParams->front()) : 0;
}

Utility::TextArg MgrTechnology::TechnologyAttribute::GetDescParam(int idx) const
{
    if (idx < 0) {
        return Utility::TextArg(0.0f);
    }
    const auto at = static_cast<size_t>(idx);
    // An empty format string counts as no format, and the three lists may differ in length, so the
    // index is checked against each one separately.
    const std::string* format = descParamFormats && at < descParamFormats->size() && !(*descParamFormats)[at].empty()
        ? &(*descParamFormats)[at]
        : nullptr;
    float value = descParams && at < descParams->size() ? (*descParams)[at] : 0.0f;
    if (format == nullptr) {
        return Utility::TextArg(value);
    }
    // The multiplier applies only to formatted text and only when above zero; a missing or zero
    // entry leaves the value as it is. A value of 0.25 with multiplier 100 is formatted as 25,
    // while without a format 0.25 is returned unscaled.
    if (descParamPreFormats && at < descParamPreFormats->size() && (*descParamPreFormats)[at] > 0.0f) {
        value *= (*descParamPreFormats)[at];
    }
    return Utility::TextArg(Utility::TextFormat::Format(*format, {Utility::TextArg(value)}));
}

int MgrTechnology::TechnologyTemplate::GetRealCostCoin() const
{
    return MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_TechnologyCostCoin_Reduce, costCoin);
}

int MgrTechnology::TechnologyTemplate::GetRealCostAether() const
{
    return MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_TechnologyCostAether_Reduce, costAether);
}

int MgrTechnology::currentTechnologyId()
{
    _initData();
    return _dataSave != nullptr ? _dataSave->technologyId : 0;
}

void MgrTechnology::currentTechnologyId(int value)
{
    _initData();
    if (_dataSave == nullptr) {
        return;
    }
    // Only the position changes here. The totals are left alone, so code that moves the position
    // must also account for the amounts, as TechnologyUpgrade does.
    _dataSave->technologyId = value;
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

int MgrTechnology::MaxTechnologyId()
{
    _initTmpl();
    return static_cast<int>(_technologyTmpls->size());
}

const MgrTechnology::TechnologyTemplate* MgrTechnology::GetTechnologyTemplate(int id)
{
    _initTmpl();
    if (id < 1 || id > static_cast<int>(_technologyTmpls->size())) {
        return nullptr;
    }
    // Ids start at 1 and the vector at 0. The vector is not resized after the load, so the
    // returned pointer stays valid.
    return &(*_technologyTmpls)[static_cast<size_t>(id) - 1];
}

const MgrTechnology::TechnologyAttribute* MgrTechnology::GetTechnologyAttribute(int attributeId)
{
    _initTmpl();
    const auto found = _techAttributeMap.find(attributeId);
    return found == _techAttributeMap.end() ? nullptr : &found->second;
}

int MgrTechnology::GetCurrentTotalCount(int type)
{
    _initData();
    if (type < TechnologyAttribute::Tp_MaxHp || type > TechnologyAttribute::TypeTotalCountAmount) {
        return 0;
    }
    return _currentTotalCount[static_cast<size_t>(type) - 1];
}

MgrTechnology::UpgradeGate MgrTechnology::GetTechnologyUpgradeGate()
{
    // Position 0 asks for technology 1; past the last one the lookup gives null, which is the end
    // of the chain.
    const TechnologyTemplate* next = GetTechnologyTemplate(currentTechnologyId() + 1);
    if (next == nullptr) {
        return UpgradeGate::ChainEnd;
    }
    const MgrRoot& root = *MgrRoot::getInstance();
    // The table price decides whether coin is asked for at all, and the reduced price is what the
    // account must cover. Aether works the same way; diamonds have no reduction.
    if (next->costCoin > 0 && !root.IsCoinEnough(next->GetRealCostCoin())) {
        return UpgradeGate::NotEnoughCoin;
    }
    if (next->costAether > 0 && !root.IsAetherEnough(next->GetRealCostAether())) {
        return UpgradeGate::NotEnoughAether;
    }
    if (next->costDiamond > 0 && !root.IsDiamondEnough(next->costDiamond)) {
        return UpgradeGate::NotEnoughDiamond;
    }
    // Tested after the prices, so a player short of coin is told about the coin even when the
    // technology is closed by its level.
    if (next->gameLevel == -1) {
        return UpgradeGate::GameLevelLimit;
    }
    if (next->gameLevel > 0 && !root.IsGameLevelEnough(next->gameLevel)) {
        return UpgradeGate::GameLevelNotEnough;
    }
    return UpgradeGate::Open;
}

void MgrTechnology::TechnologyUpgrade()
{
    // Reading the position first also loads the save and replays the totals up to the old
    // position. With 3 researched, technologies 1 to 3 are summed here and number 4 is added once
    // below; if the first replay came after the position moved, 4 would be counted twice.
    const int next = currentTechnologyId() + 1;
    const TechnologyTemplate* tmpl = GetTechnologyTemplate(next);
    if (tmpl == nullptr) {
        return;
    }
    currentTechnologyId(next);
    MgrLog::LogTechnologyUpgrade();
    _addTotal(*tmpl);
}

void MgrTechnology::ActiveTechnologySkill()
{
    const int last = currentTechnologyId();
    // Walks the whole researched range on each call and keeps no record of skills given before, so
    // it belongs after a squad rebuild. A skill that does not load is passed over and the rest are
    // still added.
    for (int id = 1; id <= last; ++id) {
        const TechnologyTemplate* tmpl = GetTechnologyTemplate(id);
        if (tmpl == nullptr || tmpl->attrTmpl == nullptr || tmpl->attrTmpl->type != TechnologyAttribute::Tp_Skill) {
            continue;
        }
        if (std::shared_ptr<Skill::Skill> skill = ResLoader::LoadSkill(tmpl->attrTmpl->skillPath)) {
            PlayerManager::getInstance()->AddSkill(std::move(skill));
        }
    }
}

void MgrTechnology::_initTmpl()
{
    if (_technologyTmpls) {
        return;
    }
    // An empty chain stands for a missing or broken table: later calls return early, lookups give
    // null and the upgrade gate reports ChainEnd.
    _technologyTmpls.emplace();
    std::optional<ConfigTechnology> config = ConfigTable::LoadOptional<ConfigTechnology>(kConfigPath);
    if (!config) {
        return;
    }
    if (config->attrs) {
        for (const TechnologyAttribute& attr : *config->attrs) {
            // When attribute ids repeat, the last row wins.
            _techAttributeMap.insert_or_assign(attr.id, attr);
        }
    }
    if (!config->tmpls) {
        return;
    }
    // The chain is linked in a local vector and published only when complete, so a bad attributeId
    // leaves no half-linked chain behind. The attribute pointers refer to map nodes and survive
    // the final move.
    std::vector<TechnologyTemplate> chain = std::move(*config->tmpls);
    for (size_t i = 0; i < chain.size(); ++i) {
        TechnologyTemplate& tmpl = chain[i];
        // The position replaces whatever id the table gave, which keeps id - 1 a valid index in
        // GetTechnologyTemplate.
        tmpl.id = static_cast<int>(i) + 1;
        const auto attr = _techAttributeMap.find(tmpl.attributeId);
        if (attr == _techAttributeMap.end()) {
            ConfigTable::Broken(Utility::TextFormat::Format("TechnologyTemplate {0} attributeId {1} not exist", {tmpl.id, tmpl.attributeId}));
            // Nothing of a broken chain is researchable while the game shuts down.
            return;
        }
        tmpl.attrTmpl = &attr->second;
    }
    *_technologyTmpls = std::move(chain);
}

void MgrTechnology::_initData()
{
    if (_dataSave != nullptr) {
        return;
    }
    // If registration gives null, the next call tries again; clearing the totals before the replay
    // makes them start from zero.
    _dataSave = MgrData::getInstance()->RegisterSaveData<TechnologyData>(DataSaveTag, [] { return TechnologyData{}; });
    _currentTotalCount.fill(0);
    if (_dataSave == nullptr) {
        return;
    }
    // A saved position beyond the end of the chain stops at the first missing technology, and the
    // saved number itself is kept.
    for (int id = 1; id <= _dataSave->technologyId; ++id) {
        const TechnologyTemplate* tmpl = GetTechnologyTemplate(id);
        if (tmpl == nullptr) {
            break;
        }
        _addTotal(*tmpl);
    }
}

void MgrTechnology::_addTotal(const TechnologyTemplate& tmpl)
{
    const TechnologyAttribute* attr = tmpl.attrTmpl;
    // Type 0 is a skill and has no slot. Letting it through would turn type - 1 into a huge
    // unsigned index; types 1 to 5 map to slots 0 to 4.
    if (attr == nullptr || attr->type < TechnologyAttribute::Tp_MaxHp || attr->type > TechnologyAttribute::TypeTotalCountAmount) {
        return;
    }
    int& total = _currentTotalCount[static_cast<size_t>(attr->type) - 1];
    total = Utility::SaturatingAdd(total, attr->amount());
}

} // namespace Game
