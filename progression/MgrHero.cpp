/*
 * Loads the hero table once and answers lookups by hero, star table and quality, along with the
 * two sort orders for heroes. Lookups call _load first, which sums up the star tables, links each
 * hero to its own and converts the quality colours. The templates then stay in the manager's maps,
 * so the pointers handed out remain usable. Unknown ids give null or an empty value.
 */
#include "progression/MgrHero.h"

#include "account/MgrRoot.h"
#include "account/PlayerData.h"
#include "engine/Log.h"
#include "framework/config/ConfigTable.h"
#include "framework/container/Int32.h"
#include "guide/MgrGuide.h"

namespace Game {

// Row 0 belongs to the first star above initStar. With initStar 2, star 3 gives k = 1 and row 0,
// while star 2 gives k = 0 and null, since nothing has been added yet. The subtraction is done in
// 64 bits so that extreme star values cannot overflow.
const MgrHero::HeroStarUpgradeTemplate::UpgradeInfo* MgrHero::HeroTemplate::GetStarUpgradeInfo(int32_t star) const
{
    const int64_t k = static_cast<int64_t>(star) - initStar;
    if (upgradeStarTmpl == nullptr || k < 1 || k > static_cast<int64_t>(upgradeStarTmpl->upgradeInfos.size())) {
        return nullptr;
    }
    return &upgradeStarTmpl->upgradeInfos[static_cast<size_t>(k - 1)];
}

void MgrHero::_load()
{
    if (_heroTmplMap) {
        return;
    }
    // Created before the file is read: after a failed load the lookups find an empty map and the
    // file is not read again.
    _heroTmplMap.emplace();
    std::optional<HeroTemplateConfig> config = ConfigTable::Load<HeroTemplateConfig>("Config/Hero");
    if (!config) {
        return;
    }
    for (HeroStarUpgradeTemplate& table : config->heroStarUpgrades) {
        int32_t hpSum = 0;
        int32_t attackSum = 0;
        // Stores running totals, so one row tells the whole gain up to its star. Rows adding 10,
        // 20 and 30 get totals of 10, 30 and 60.
        for (HeroStarUpgradeTemplate::UpgradeInfo& row : table.upgradeInfos) {
            // Table numbers are counted as saves' are: a large row stops at the end of the range.
            hpSum = Utility::SaturatingAdd(hpSum, row.addMaxHp);
            attackSum = Utility::SaturatingAdd(attackSum, row.addAttack);
            row.addMaxHpTotal = hpSum;
            row.addAttackTotal = attackSum;
        }
        // Copied out because the table is moved into the map in the same call, and the error text
        // still needs the id.
        const int32_t id = table.id;
        if (!_heroStarUpgradeTmplMap.emplace(id, std::move(table)).second) {
            ConfigTable::Broken("Config/Hero star table " + std::to_string(id) + " duplicated");
            return;
        }
    }
    // Runs after the star tables are in their map, whose elements keep their addresses, so the
    // pointer stays valid. A hero without a table is kept with a null pointer, and
    // GetStarUpgradeInfo then returns null.
    for (HeroTemplate& hero : config->heros) {
        const auto star = _heroStarUpgradeTmplMap.find(hero.upgradeStarId);
        if (star != _heroStarUpgradeTmplMap.end()) {
            hero.upgradeStarTmpl = &star->second;
        } else {
            Engine::Debug::LogError("hero " + std::to_string(hero.id) + " star table " +
                std::to_string(hero.upgradeStarId) + " not exist");
        }
        // MgrEquipData counts from 1 up to this value to visit the heroes, so gaps between ids are
        // fine.
        _heroIdMax = std::max(_heroIdMax, hero.id);
        const int32_t id = hero.id;
        if (!_heroTmplMap->emplace(id, std::move(hero)).second) {
            ConfigTable::Broken("Config/Hero hero " + std::to_string(id) + " duplicated");
            return;
        }
    }
    _heroQualityTmpls = std::move(config->qualitys);
    for (HeroQualityTemplate& quality : _heroQualityTmpls) {
        // Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2; alpha is fixed at opaque.
        quality.color = Engine::Color{quality.colorNum[0] / 255.0f, quality.colorNum[1] / 255.0f,
            quality.colorNum[2] / 255.0f, 1.0f};
    }
    _superStarHintFuncId = config->superStarHintFuncId;
}

int32_t MgrHero::heroIdMax()
{
    _load();
    return _heroIdMax;
}

const MgrHero::HeroTemplate* MgrHero::GetHeroTemplate(int32_t keyId)
{
    _load();
    const auto it = _heroTmplMap->find(keyId);
    return it != _heroTmplMap->end() ? &it->second : nullptr;
}

const MgrHero::HeroStarUpgradeTemplate* MgrHero::GetHeroStarUpgradeTemplate(int32_t keyId)
{
    _load();
    const auto it = _heroStarUpgradeTmplMap.find(keyId);
    return it != _heroStarUpgradeTmplMap.end() ? &it->second : nullptr;
}

// Qualities count from 1, so quality 1 is row 0. Values outside the table are logged and give
// null, which the callers turn into a default colour or an empty name.
const MgrHero::HeroQualityTemplate* MgrHero::_quality(int32_t quality)
{
    _load();
    if (quality < 1 || static_cast<size_t>(quality) > _heroQualityTmpls.size()) {
        Engine::Debug::LogError("hero quality " + std::to_string(quality) + " not exist");
        return nullptr;
    }
    return &_heroQualityTmpls[static_cast<size_t>(quality) - 1];
}

Engine::Color MgrHero::GetQualityColor(int32_t quality)
{
    const HeroQualityTemplate* row = _quality(quality);
    return row != nullptr ? row->color : Engine::Color{};
}

std::string MgrHero::GetQualityName(int32_t quality)
{
    const HeroQualityTemplate* row = _quality(quality);
    return row != nullptr ? row->name : std::string();
}

bool MgrHero::IsNeedSuperStarHint()
{
    _load();
    return !MgrRoot::getInstance()->IsFuncOpend(_superStarHintFuncId);
}

// Uses up the same function id that IsNeedSuperStarHint asks about.
void MgrHero::SetSuperStarHinted()
{
    _load();
    MgrRoot::getInstance()->CostFuncOpend(_superStarHintFuncId);
}

// Puts the hero named by the guide first, then sorts by more stars, higher quality and lower
// template id. A hero without a template counts as quality 0. The result is never 0.
int MgrHero::CompareHero(const PlayerData& heroA, const PlayerData& heroB)
{
    if (const MgrGuide::SpecialFuncTemplate* top =
            MgrGuide::getInstance()->GetGuideSpecialFuncTmpl(MgrGuide::SpecialFuncTemplate::Tp_HeroListTop)) {
        if (heroA.tmplId == top->param) {
            return -1;
        }
        if (heroB.tmplId == top->param) {
            return 1;
        }
    }
    if (heroA.star != heroB.star) {
        return heroA.star > heroB.star ? -1 : 1;
    }
    MgrHero* self = getInstance();
    const HeroTemplate* tmplA = self->GetHeroTemplate(heroA.tmplId);
    const HeroTemplate* tmplB = self->GetHeroTemplate(heroB.tmplId);
    const int32_t qualityA = tmplA != nullptr ? tmplA->quality : 0;
    const int32_t qualityB = tmplB != nullptr ? tmplB->quality : 0;
    if (qualityA != qualityB) {
        return qualityA > qualityB ? -1 : 1;
    }
    return heroA.tmplId < heroB.tmplId ? -1 : 1;
}

// Unlike the overload for owned heroes, this one puts lower quality first. Ties go to the lower
// unlockStyle, then the higher sortId, then the lower id.
int MgrHero::CompareHero(const HeroTemplate& tmplA, const HeroTemplate& tmplB)
{
    if (tmplA.quality != tmplB.quality) {
        return tmplA.quality < tmplB.quality ? -1 : 1;
    }
    if (tmplA.unlockStyle != tmplB.unlockStyle) {
        return tmplA.unlockStyle < tmplB.unlockStyle ? -1 : 1;
    }
    if (tmplA.sortId != tmplB.sortId) {
        return tmplA.sortId > tmplB.sortId ? -1 : 1;
    }
    return tmplA.id < tmplB.id ? -1 : 1;
}

} // namespace Game
