/*
 * Sums passive bonuses into a table keyed by kind and then by parameter, and applies a total to a
 * value the caller passes in. Hero stars, the battle pass and chapter stars each feed
 * _addMagicPower, which drops unknown kinds and picks the key, and ChangeMagicPower does the
 * summing. The first lookup builds the table. After that a changed source shows up once
 * CaculateMagicPower is called again or the difference is added through ChangeMagicPower. A
 * rebuild starts from an empty table, so an amount added by hand survives it only if a source
 * grants it too.
 */
#include "account/MgrMagicPower.h"

#include "account/MgrPlayer.h"
#include "framework/container/Int32.h"
#include "progression/MgrChapterStar.h"
#include "progression/MgrHero.h"
#include "progression/battlepass/MgrBattlePass.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Game {

QV_REGISTER_TYPE(MgrMagicPower)

namespace {

// How a total acts on a value. Add takes the total as it stands, while Reduce and Raise take it as
// ten-thousandths of the value: a total of 500 on a value of 2000 gives 2500, 1900 and 2100 in
// turn.
enum class ApplyRule { None, Add, Reduce, Raise };

// Go by this switch and not by the ending of a name: Tp_ChapterCoin_Add and Tp_BattlePassExp_Add
// are proportional. A kind left out here can still be summed and read, but ApplyMagicPower returns
// its value unchanged.
ApplyRule RuleOf(int type)
{
    switch (type) {
    case MgrMagicPower::Tp_DailyRewardAdvAmount_Add:
    case MgrMagicPower::Tp_StageCondition:
    case MgrMagicPower::Tp_EquipMaxLevel_Add:
    case MgrMagicPower::Tp_AllHeroAttack_AddVal:
    case MgrMagicPower::Tp_AllHeroMaxHp_AddVal:
    case MgrMagicPower::Tp_AcPointMax_Add:
    case MgrMagicPower::Tp_BaoxiangAdvAmount_Add:
    case MgrMagicPower::Tp_ChapterAdvSkip:
        return ApplyRule::Add;
    case MgrMagicPower::Tp_TechnologyCostCoin_Reduce:
    case MgrMagicPower::Tp_EquipUpgradeCost_Reduce:
    case MgrMagicPower::Tp_TechnologyCostAether_Reduce:
    case MgrMagicPower::Tp_EquipShopCostIron_Reduce:
        return ApplyRule::Reduce;
    case MgrMagicPower::Tp_ChapterCoin_Add:
    case MgrMagicPower::Tp_AllHeroAttack_AddPct:
    case MgrMagicPower::Tp_AllHeroMaxHp_AddPct:
    case MgrMagicPower::Tp_BattlePassExp_Add:
        return ApplyRule::Raise;
    default:
        return ApplyRule::None;
    }
}

// These kinds keep one total per parameter. The sources' rows of other kinds are merged under
// NullParam, so a lookup that passes a parameter for one of those misses their total.
bool IsKeyedByParam(int type)
{
    return type == MgrMagicPower::Tp_DailyRewardAdvAmount_Add || type == MgrMagicPower::Tp_StageCondition ||
        type == MgrMagicPower::Tp_BaoxiangAdvAmount_Add;
}

// Only an absent parameter becomes NullParam; empty text stays a separate, empty key.
std::string KeyOf(std::optional<std::string_view> param)
{
    return std::string(param.value_or(MgrMagicPower::NullParam));
}

} // namespace

int MgrMagicPower::TenThousandthOf(int value, int amount)
{
    // Rounds toward negative infinity: 333 and 100 give 3, while -333 and 100 give -4. A float
    // holds 24 significant bits, so products above 16777216 may already be rounded before the
    // division.
    const float part = std::floor(static_cast<float>(value) * static_cast<float>(amount) / 10000.0f);
    // Converting a float outside the int range is undefined; such bonuses are clamped instead.
    if (part >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    // The lowest int is itself a valid result, hence the strict comparison, whereas the upper test
    // includes 2147483648, which is one more than an int can hold.
    if (part < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(part);
}

int MgrMagicPower::GetMagicPower(int type, std::optional<std::string_view> param)
{
    // A source that looks up a bonus during this first build finds the flag still unset. Its
    // nested call merely requests another pass and then sets the flag, so the next pass does not
    // request one again. Until then it reads totals that are still incomplete.
    if (!_inited) {
        CaculateMagicPower();
        _inited = true;
    }
    const auto kind = _magicInfoMap.find(type);
    if (kind == _magicInfoMap.end()) {
        return 0;
    }
    // The inner map compares with std::less<>, so the view is looked up without building a string.
    const auto entry = kind->second.find(param.value_or(NullParam));
    return entry == kind->second.end() ? 0 : entry->second.value;
}

int MgrMagicPower::ApplyMagicPower(int type, int value, std::optional<std::string_view> param)
{
    const ApplyRule rule = RuleOf(type);
    // Settled before the lookup, so a kind without a rule does not set off the first build.
    if (rule == ApplyRule::None) {
        return value;
    }
    const int bonus = GetMagicPower(type, param);
    switch (rule) {
    case ApplyRule::Add:
        // Added in 64 bits, so the sum cannot overflow before it is brought into the int range.
        return Utility::SaturateToInt32(int64_t{value} + bonus);
    case ApplyRule::Reduce:
        // The reduction is rounded down before it is subtracted, so fractions stay in the price:
        // 333 with a total of 1000 loses 33 and becomes 300.
        return Utility::SaturateToInt32(int64_t{value} - TenThousandthOf(bonus, value));
    case ApplyRule::Raise:
        return Utility::SaturateToInt32(int64_t{value} + TenThousandthOf(bonus, value));
    case ApplyRule::None:
        break;
    }
    return value;
}

void MgrMagicPower::ApplyMagicPower(int type, int* value, std::optional<std::string_view> param)
{
    if (value != nullptr) {
        *value = ApplyMagicPower(type, *value, param);
    }
}

// Repeats the whole pass until one ends without a new request. A source must therefore not ask for
// a recompute on each read, or the loop would not end.
void MgrMagicPower::CaculateMagicPower()
{
    // A source may ask for a recompute while it is read (a battle pass season that ends on this
    // read): the totals are then built again once this pass is done, never summed twice.
    if (_computing) {
        _computeAgain = true;
        return;
    }
    _computing = true;
    do {
        _computeAgain = false;
        _magicInfoMap.clear();
        _addHeroStarPowers();
        _addBattlePassPowers();
        _addChapterStarPowers();
    } while (_computeAgain);
    _computing = false;
}

// Does not build the table first. A change made before the first lookup is cleared by the build
// which that lookup starts.
void MgrMagicPower::ChangeMagicPower(int type, std::optional<std::string_view> param, int value)
{
    auto& byParam = _magicInfoMap[type];
    std::string key = KeyOf(param);
    if (const auto found = byParam.find(key); found != byParam.end()) {
        found->second.value = Utility::SaturateToInt32(int64_t{found->second.value} + value);
        return;
    }
    byParam.emplace(key, MagicPowerInfo{type, key, value});
}

void MgrMagicPower::ChangeMagicPower(int type, int value) { ChangeMagicPower(type, std::nullopt, value); }

void MgrMagicPower::_addMagicPower(int type, const std::string& param, int value)
{
    // The bounds are the first and last kinds of the enum. A kind added after the last one has its
    // rows dropped here until the upper bound moves with it.
    if (type < Tp_ChapterCoin_Add || type > Tp_BattlePassExp_Add) {
        return;
    }
    if (IsKeyedByParam(type)) {
        // A row without a parameter reads as empty text: it is the null parameter.
        ChangeMagicPower(type, param.empty() ? std::nullopt : std::optional<std::string_view>(param), value);
    } else {
        // The row's own parameter is ignored, so that the rows of such a kind meet in a single
        // total.
        ChangeMagicPower(type, value);
    }
}

void MgrMagicPower::_addHeroStarPowers()
{
    using StarSkill = MgrHero::HeroStarUpgradeTemplate::StarSkill;
    MgrHero& heroes = *MgrHero::getInstance();
    MgrPlayer& roster = *MgrPlayer::getInstance();
    const int heroIdMax = heroes.heroIdMax();
    for (int heroId = 1; heroId <= heroIdMax; ++heroId) {
        const PlayerData* hero = roster.GetPlayerData(heroId);
        // The template is fetched only when player data exists, so the null test on tmpl covers
        // hero too and hero->star can be read below.
        const MgrHero::HeroTemplate* tmpl = hero != nullptr ? heroes.GetHeroTemplate(heroId) : nullptr;
        if (tmpl == nullptr || tmpl->upgradeStarTmpl == nullptr) {
            continue;
        }
        for (const auto& row : tmpl->upgradeStarTmpl->upgradeInfos) {
            // Rows up to the hero's star add up: at star 3 the rows for 1, 2 and 3 all count, not
            // just the last.
            if (row.star > hero->star || !row.starSkills) {
                continue;
            }
            for (const StarSkill& skill : *row.starSkills) {
                if (skill.skillType == StarSkill::Tp_MagicPower) {
                    _addMagicPower(skill.skillSubType, skill.skillParam, skill.skillValue);
                }
            }
        }
    }
}

// Which grants arrive here is decided by the battle pass's own iteration; this method checks
// neither season nor tier.
void MgrMagicPower::_addBattlePassPowers()
{
    MgrBattlePass::getInstance()->IterVipMagicPowers(
        [this](int subType, const std::string& param, int value) { _addMagicPower(subType, param, value); });
}

void MgrMagicPower::_addChapterStarPowers()
{
    MgrChapterStar::getInstance()->IterStarReward([this](const MgrChapterStar::ChapterStarTemplate::StarInfo::RewardInfo& rwd) {
        // Star rewards of other types are not passive bonuses and are passed over.
        if (rwd.type == MgrChapterStar::ChapterStarTemplate::StarInfo::RewardInfo::Tp_MagicPower) {
            _addMagicPower(rwd.subType, rwd.param, rwd.value);
        }
    });
}

} // namespace Game
