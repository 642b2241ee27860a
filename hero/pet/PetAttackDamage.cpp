/*
 * Turns the owner's attributes and buffs into the figures of one pet attack. The constructor reads
 * them once, HitCallback carries a copy of the result into the hit handler, and AttackValue works
 * out a separate figure without any snapshot. An owner without buffs falls back to its plain
 * attack and critical values, and a null owner gives 0.
 */
#include "hero/pet/PetAttackDamage.h"

#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerInfo.h"

#include <algorithm>
#include <cstdint>

namespace Game {

namespace {

using T = Skill::BuffTmpl;
using Time = Skill::BuffOwner::TriggerBuffTime;
using Damage = LogicPetAttack::AttackAction::PetAttackDamage;

int Saturate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Adds ratio per mille on top of a: 200 with ratio 150 gives 200 + 30 = 230. Ratio 0 leaves a
// unchanged.
int WithRatio(int a, int ratio) { return Saturate(static_cast<int64_t>(a) + static_cast<int64_t>(a) * ratio / 1000); }

} // namespace

Damage::PetAttackDamage(const PlayerInfo* owner, int attackRatio, int actionIndex)
{
    PlayerBuffs* buffs = owner != nullptr ? owner->buffs.get() : nullptr;
    if (buffs == nullptr) {
        attack = owner != nullptr ? WithRatio(owner->attack, attackRatio) : 0;
        criticalRatio = owner != nullptr ? owner->critical : 0;
        CaculateIsCritical();
        CaculateIsSuperCritical();
        return;
    }
    attack = WithRatio(buffs->CaculateBuffValueMultiply(owner->attack, T::Type_Attack, 1, actionIndex), attackRatio);
    // Buffing a base of 10000 and taking the base off again leaves just the bonus: a buffed 12500
    // is stored as 2500. The three target-specific bonuses below work the same way.
    damageRatio = Saturate(static_cast<int64_t>(buffs->CaculateBuffValueMultiply(10000, T::Type_Damage, 1, actionIndex)) - 10000);
    damageToBoss = Saturate(
        static_cast<int64_t>(buffs->CaculateBuffValueMultiply(10000, T::Type_DamageToBoss, 10000, actionIndex)) - 10000);
    damageToNear = Saturate(
        static_cast<int64_t>(buffs->CaculateBuffValueMultiply(10000, T::Type_DamageToNear, 10000, actionIndex)) - 10000);
    damageToLong = Saturate(
        static_cast<int64_t>(buffs->CaculateBuffValueMultiply(10000, T::Type_DamageToLong, 10000, actionIndex)) - 10000);
    damageOther = buffs->CaculateBuffValueMultiply(1, T::Type_DamageOther, 1, actionIndex);
    criticalRatio = Saturate(static_cast<int64_t>(owner->critical) +
        buffs->CaculateBuffValueMultiplyPlus(1, T::Type_Critical, 1, actionIndex) +
        buffs->CaculateBuffValue(T::TypePet_Critical, 0, actionIndex));
    criticalDamage = buffs->CaculateBuffValue(T::Type_CriticalDamage, 0, actionIndex);
    CaculateIsCritical();
    superCriticalRatio = buffs->CaculateBuffValueMultiplyPlus(1, T::Type_SuperCritical, 1, actionIndex);
    CaculateIsSuperCritical();
}

Gun::ShootTarget Damage::HitCallback(const std::shared_ptr<PlayerBuffs>& ownerBuffs, int actionIndex) const
{
    const PlayerAttackDamage& base = *this;
    // The handler owns its copy and shares ownership of the buffs, so it can run after this object
    // is gone. It is mutable because OnHit works on that copy, which carries over from one hit to
    // the next.
    return [snapshot = base, index = actionIndex, buffs = ownerBuffs](
               Engine::GameObject* target, float realDmg, int accuracy, int style) mutable {
        snapshot.OnHit(buffs.get(), index, nullptr, target, realDmg, accuracy, style, Time::Time_PetDamage);
    };
}

int Damage::AttackValue(const PlayerInfo* owner, int skillRatio, int actionIndex)
{
    PlayerBuffs* buffs = owner != nullptr ? owner->buffs.get() : nullptr;
    if (buffs == nullptr) {
        return owner != nullptr ? WithRatio(owner->attack, skillRatio) : 0;
    }
    const int a = buffs->CaculateBuffValueMultiply(owner->attack, T::Type_Attack, 1, actionIndex);
    // The skill ratio is buffed before it is applied to the buffed attack, and the damage buff
    // comes last.
    const int s = buffs->CaculateBuffValueMultiply(skillRatio, T::TypePet_SkillRatio, 1, actionIndex);
    return buffs->CaculateBuffValueMultiply(WithRatio(a, s), T::Type_Damage, 1, actionIndex);
}

} // namespace Game
