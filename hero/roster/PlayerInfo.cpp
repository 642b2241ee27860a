/*
 * Builds a hero's battle stats from its saved record and answers for its maximum health during the
 * run. Create copies the saved fields, registers the star skills, then computes the stats and
 * fills hp from the result. Percentages from equipment, stars, technology and magic powers are
 * summed first and applied once, after the flat bonuses. Skills found on the way go to the shared
 * PlayerManager, and supply drops to ExtraDropMgr, so creating a record changes state outside it.
 */
#include "hero/roster/PlayerInfo.h"

#include "account/MgrMagicPower.h"
#include "account/MgrPlayer.h"
#include "framework/config/ResLoader.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerManager.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "progression/MgrHero.h"
#include "progression/MgrTechnology.h"
#include "skill/buff/TruncInt.h"
#include "skill/skill/Skill.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

using StarSkill = MgrHero::HeroStarUpgradeTemplate::StarSkill;
using Attr = MgrEquip::EquipAttributeTemplate;

// Every star skill of the rows the hero's star has reached.
template <class F>
void ForEachReachedStarSkill(const PlayerData& hero, F&& visit)
{
    // A hero without a template or star table simply has no star skills. Rows add up: at star 3
    // the rows for stars 1, 2 and 3 are all visited, whatever their order in the table.
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(hero.tmplId);
    if (tmpl == nullptr || tmpl->upgradeStarTmpl == nullptr) {
        return;
    }
    for (const auto& row : tmpl->upgradeStarTmpl->upgradeInfos) {
        if (row.star > hero.star || !row.starSkills) {
            continue;
        }
        for (const StarSkill& skill : *row.starSkills) {
            visit(skill);
        }
    }
}

// (pct + 10000) x value / 10000 in single precision, multiplied before divided, then floored.
int32_t ApplyPct(int32_t value, int32_t pct)
{
    // With pct 1500 and value 1000 this gives 11500 x 1000 / 10000 = 1150. Single precision holds
    // whole numbers exactly only up to 2^24, so large products may round before the floor.
    return static_cast<int32_t>(std::floor((static_cast<float>(pct) + 10000.0f) * static_cast<float>(value) / 10000.0f));
}

} // namespace

PlayerInfo::PlayerInfo()
    : buffs(Engine::MakeKept<PlayerBuffs>())
{
    attack = 10;
}

std::shared_ptr<PlayerInfo> PlayerInfo::Create(const PlayerData& data, bool skipDevelop)
{
    auto info = std::make_shared<PlayerInfo>();
    // The counter is raised before use, so the first record gets id 1 and 0 stays the mark of a
    // record not made through Create.
    info->_instId = ++_seqId;
    info->tmplId = data.tmplId;
    info->maxHp = data.maxHp;
    info->attack = data.attack;
    info->star = data.star;
    info->equips = data.equips;
    // tmplId, star and equips must be set by now, because both calculations read them from the
    // record and not from data.
    info->_caculateStarSkill();
    info->_caculateData(skipDevelop);
    // Health is filled last, once equipment and bonuses have raised maxHp. Buffs are not counted
    // here, as GetMaxHp does that.
    info->hp = info->maxHp;
    return info;
}

void PlayerInfo::_caculateStarSkill()
{
    // Handles just the skill and supply drop types. The percentage types are left to the second
    // walk in _caculateData, so no star skill counts twice.
    ForEachReachedStarSkill(*this, [this](const StarSkill& skill) {
        if (skill.skillType == StarSkill::Tp_Skill) {
            PlayerManager::getInstance()->AddSkill(ResLoader::LoadSkill(skill.skillParam, tmplId));
        } else if (skill.skillType == StarSkill::Tp_ExtraDropSupply) {
            ExtraDropMgr::getInstance()->SetExtraDropSupply(skill.skillSubType, skill.skillValue);
        }
    });
}

// Adds onto the maxHp and attack already in the record, so a second call on the same record would
// count the equipment again.
void PlayerInfo::_caculateData(bool skipDevelop)
{
    critical = 0;
    dodge = 0;
    int32_t hpBase = 0;
    int32_t atkBase = 0;
    int32_t hpPct = 0;
    int32_t atkPct = 0;
    if (equips) {
        MgrEquipData* inventory = MgrEquipData::getInstance();
        MgrEquip* catalogue = MgrEquip::getInstance();
        for (const int32_t equipId : *equips) {
            // An id of zero or less is an empty slot. Such a slot, a piece missing from the
            // inventory and a piece without a template all end as a null tmpl and are skipped.
            const std::shared_ptr<EquipData> piece = equipId > 0 ? inventory->GetEquipData(equipId) : nullptr;
            const MgrEquip::EquipTemplate* tmpl = piece != nullptr ? catalogue->GetEquipTemplate(piece->tmplId) : nullptr;
            if (tmpl == nullptr) {
                continue;
            }
            const auto valueOf = [&piece](const Attr& attr) -> const Attr::AttrValue* {
                // An attribute that starts at a higher quality than the piece has gives null, and
                // both loops below pass over it.
                if (attr.GetAttrValueMinQuality() > piece->quality) {
                    return nullptr;
                }
                return attr.GetAttrValue(piece->quality, piece->level);
            };
            if (tmpl->baseAttrs) {
                for (const Attr* attr : *tmpl->baseAttrs) {
                    const Attr::AttrValue* value = valueOf(*attr);
                    if (value == nullptr) {
                        continue;
                    }
                    if (attr->attrType == Attr::Tp_Attack) {
                        attack += value->value;
                        // The base sums are kept apart from the totals because the technology
                        // bonus on equipment applies to base attributes alone, not to extra ones
                        // or the hero's own stats.
                        atkBase += value->value;
                    } else if (attr->attrType == Attr::Tp_MaxHp) {
                        maxHp += value->value;
                        hpBase += value->value;
                    }
                }
            }
            if (tmpl->extraAttrs) {
                for (const Attr* attr : *tmpl->extraAttrs) {
                    const Attr::AttrValue* value = valueOf(*attr);
                    if (value == nullptr) {
                        continue;
                    }
                    switch (attr->attrType) {
                    case Attr::Tp_MaxHp:
                        maxHp += value->value;
                        break;
                    case Attr::Tp_Attack:
                        attack += value->value;
                        break;
                    case Attr::Tp_MaxHpPct:
                        hpPct += value->value;
                        break;
                    case Attr::Tp_AttackPct:
                        atkPct += value->value;
                        break;
                    case Attr::Tp_Skill:
                        PlayerManager::getInstance()->AddSkill(ResLoader::LoadSkill(value->valueStr, tmplId));
                        break;
                    default:
                        break;
                    }
                }
            }
        }
    }
    // This walk must come before the percentages are applied below. It runs even when skipDevelop
    // is set, which leaves out only technology and magic powers.
    ForEachReachedStarSkill(*this, [&](const StarSkill& skill) {
        if (skill.skillType == StarSkill::Tp_AttackPct) {
            atkPct += skill.skillValue;
        } else if (skill.skillType == StarSkill::Tp_MaxHpPct) {
            hpPct += skill.skillValue;
        }
    });
    if (!skipDevelop) {
        using Tech = MgrTechnology::TechnologyAttribute;
        MgrTechnology& tech = *MgrTechnology::getInstance();
        MgrMagicPower& magic = *MgrMagicPower::getInstance();
        maxHp += tech.GetCurrentTotalCount(Tech::Tp_MaxHp);
        attack += tech.GetCurrentTotalCount(Tech::Tp_Attack);
        if (const int32_t e = tech.GetCurrentTotalCount(Tech::Tp_EquipBaseAttrPct); e > 0) {
            maxHp += MgrMagicPower::TenThousandthOf(hpBase, e);
            attack += MgrMagicPower::TenThousandthOf(atkBase, e);
        }
        maxHp += magic.GetMagicPower(MgrMagicPower::Tp_AllHeroMaxHp_AddVal);
        attack += magic.GetMagicPower(MgrMagicPower::Tp_AllHeroAttack_AddVal);
        hpPct += tech.GetCurrentTotalCount(Tech::Tp_MaxHpPct) + magic.GetMagicPower(MgrMagicPower::Tp_AllHeroMaxHp_AddPct);
        atkPct += tech.GetCurrentTotalCount(Tech::Tp_AttackPct) + magic.GetMagicPower(MgrMagicPower::Tp_AllHeroAttack_AddPct);
    }
    // Sources add up instead of compounding: 1000 and 500 make 1500, so 1000 health becomes 1150
    // and not 1155. A sum of zero or less leaves the stat unchanged.
    if (hpPct > 0) {
        maxHp = ApplyPct(maxHp, hpPct);
    }
    if (atkPct > 0) {
        attack = ApplyPct(attack, atkPct);
    }
}

int32_t PlayerInfo::GetMaxHp() const
{
    // Outside any attack: max-health buffs bound to the attack being computed do not count.
    const float v = buffs != nullptr
        ? buffs->WithActionIndex(0, [this] { return buffs->GetBuffValue(Skill::BuffTmpl::Type_HpMax, 0.0f); })
        : 0.0f;
    if (v == 0.0f) {
        return maxHp;
    }
    // The buff value is a fraction of maxHp: 0.25 on 1000 gives 1250. The sum is made in 64 bits
    // and clamped, so a huge buff cannot wrap round to a negative maximum.
    const int64_t raised = static_cast<int64_t>(maxHp) + Skill::TruncInt(v * static_cast<float>(maxHp));
    return static_cast<int32_t>(std::clamp<int64_t>(raised, INT32_MIN, INT32_MAX));
}

// Percentage star skills of these heroes are passed over, since they only raise the stats of their
// own hero.
void PlayerInfo::CaculateOutofBattleHeroStarSkill()
{
    const int32_t heroIdMax = MgrHero::getInstance()->heroIdMax();
    const auto& roster = PlayerManager::getInstance()->GetPlayers();
    MgrPlayer* players = MgrPlayer::getInstance();
    for (int32_t heroId = 1; heroId <= heroIdMax; ++heroId) {
        const PlayerData* hero = players->GetPlayerData(heroId);
        // Roster slots are numbered from heroId - 1, and an empty slot means that the hero is not
        // taking part.
        const bool inRoster = static_cast<size_t>(heroId) <= roster.size() && roster[static_cast<size_t>(heroId) - 1];
        if (hero == nullptr || inRoster) {
            continue;
        }
        ForEachReachedStarSkill(*hero, [heroId](const StarSkill& skill) {
            if (skill.skillType == StarSkill::Tp_Skill) {
                // Only skills for the whole squad count from a hero left at home.
                std::shared_ptr<Skill::Skill> loaded = ResLoader::LoadSkill(skill.skillParam, heroId);
                if (loaded != nullptr && loaded->playerTmplId == 0) {
                    PlayerManager::getInstance()->AddSkill(std::move(loaded));
                }
            } else if (skill.skillType == StarSkill::Tp_ExtraDropSupply) {
                ExtraDropMgr::getInstance()->SetExtraDropSupply(skill.skillSubType, skill.skillValue);
            }
        });
    }
}

} // namespace Game
