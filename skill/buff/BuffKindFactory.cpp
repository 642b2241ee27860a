/*
 * Chooses the class of a new buff from the template's type and hands it back with an outcome and a
 * calculate type. Only Outcome::Made comes with a buff, so the outcome has to be read before the
 * pointer is used. The owner is consulted only for move speed and frozen. Make does not call
 * Initialize on what it builds, so the buff is not yet tied to the owner when it comes back.
 */
#include "skill/buff/BuffKindFactory.h"

#include "engine/KeptAllocator.h"
#include "skill/buff/TruncInt.h"
#include "skill/channel/BuffSpEffect.h"
#include "skill/channel/BuffSpecialEffectValue.h"
#include "skill/creator/BuffCreateSubAtTime.h"
#include "skill/creator/BuffCreateSubRegularTime.h"
#include "skill/creator/BuffKeepCreateSub.h"
#include "skill/global/BuffGlobalEffectGEED.h"
#include "skill/global/BuffGlobalValue.h"
#include "skill/kind/BuffBitParamValue.h"
#include "skill/kind/BuffBurning.h"
#include "skill/kind/BuffCustomParamValue.h"
#include "skill/kind/BuffDropValueEnhance.h"
#include "skill/kind/BuffMaxHp.h"
#include "skill/kind/BuffParamValue.h"
#include "skill/kind/BuffParamValueLast.h"
#include "skill/kind/BuffRealTime.h"
#include "skill/kind/BuffValueEnhance.h"

namespace Skill {

namespace {

using T = BuffTypeDef;
using Cal = BuffOwner::BuffValueCaculateType;
using Time = BuffOwner::TriggerBuffTime;
using Sub = BuffCreateSub;
using Result = BuffKindFactory::Result;
using Outcome = BuffKindFactory::Outcome;

// Tp_Multiply is the default, so a case whose values are to be added must pass Tp_Add itself.
Result Made(std::shared_ptr<Buff> buff, Cal cal = Cal::Tp_Multiply) { return {Outcome::Made, std::move(buff), cal}; }

// These buffs differ only in two arguments, the function that goes through the targets and the
// trigger moment, so a new pairing needs a case but no new class.
Result AtTime(Sub::TriggerFunc iter, Time time) { return Made(Engine::MakeKept<BuffCreateSubAtTime>(iter, time)); }

} // namespace

BuffKindFactory::Result BuffKindFactory::Make(const BuffTmpl& tmpl, const BuffOwner& owner)
{
    // There is no default label: a type without a case drops out of the switch and ends at the
    // empty result below.
    switch (tmpl.type()) {
    case T::Type_Buff:
        return Made(Engine::MakeKept<BuffCreateSubRegularTime>(&Sub::IterPlayerSelf));
    case T::Type_BuffTeam:
        return Made(Engine::MakeKept<BuffCreateSubRegularTime>(&Sub::IterPlayerTeamAll));
    case T::Type_BuffAtAttackToTeamWeak:
        return AtTime(&Sub::IterPlayerTeamWeak, Time::Time_Attack);
    case T::Type_BuffAtDamageToTarget:
        return AtTime(&Sub::IterTarget, Time::Time_Damage);
    case T::Type_BuffAtBeDamageToTeamAll:
        return AtTime(&Sub::IterPlayerTeamAll, Time::Time_BeDamage);
    case T::Type_BuffAtBeDamageToTeamStrong:
        return AtTime(&Sub::IterPlayerTeamStrong, Time::Time_BeDamage);
    case T::Type_BuffAtDeadToTeamAll:
        return AtTime(&Sub::IterPlayerTeamAll, Time::Time_Dead);
    case T::Type_BuffAtAttackToSelf:
        return AtTime(&Sub::IterPlayerSelf, Time::Time_Attack);
    case T::Type_BuffAtAttackToTeamAll:
        return AtTime(&Sub::IterPlayerTeamAll, Time::Time_Attack);
    case T::Type_BuffAtPetDamageToTarget:
        return AtTime(&Sub::IterTarget, Time::Time_PetDamage);
    case T::Type_BuffAtBeDamageToSelf:
        return AtTime(&Sub::IterPlayerSelf, Time::Time_BeDamage);
    case T::Type_BuffAtKillToTarget:
        return AtTime(&Sub::IterTarget, Time::Time_Kill);
    case T::Type_BuffAtKillToSelf:
        return AtTime(&Sub::IterPlayerSelf, Time::Time_Kill);
    case T::Type_BuffAtPetAttackToSelf:
        return AtTime(&Sub::IterPlayerSelf, Time::Time_PetAttack);
    // Here the template supplies the moment: a param of 3 means the TriggerBuffTime whose value is
    // 3, so param has to hold one of that enum's numbers.
    case T::Type_BuffAtCustomTimeToSelf:
        return AtTime(&Sub::IterPlayerSelf, static_cast<Time>(TruncInt(tmpl.param)));
    case T::Type_BuffAtCustomTimeToTarget:
        return AtTime(&Sub::IterTarget, static_cast<Time>(TruncInt(tmpl.param)));
    case T::Type_KeepCreateBuffToTeamAll:
        return Made(Engine::MakeKept<BuffKeepCreateSub>(&Sub::IterPlayerTeamAll));

    // No buff object is made for these types; Instant sets them apart from a refusal, which has a
    // null pointer too.
    case T::Type_Health:
    case T::Type_CreateBuffToTeamAll:
    case T::Type_CreateBuffToSelf:
    case T::Type_EmptyBuffEffect:
    case T::Type_StackBuff:
    case T::Type_StackFullBuff:
        return {Outcome::Instant, nullptr, Cal::Tp_Multiply};

    case T::Type_Burning:
        return Made(Engine::MakeKept<BuffBurning>());

    // One class serves this list and the next; only the calculate type differs. Moving a type from
    // one to the other changes the result without touching BuffValue.
    case T::Type_Attack:
    case T::Type_Damage:
    case T::Type_Scale:
    case T::Type_DamageReduce:
    case T::Type_ShootSpeed:
    case T::Type_AttackMpAdd:
    case T::Type_Daze:
    case T::Type_DamageResist:
    case T::Type_Accuracy:
    case T::Type_DamageReduceToLong:
    case T::Type_DamageReduceToNear:
    case T::Type_DamageReduceToTouch:
    case T::Type_DamageReduceToTrap:
    case T::Type_DamageReduceToBoss:
    case T::TypePet_SkillRatio:
    case T::TypePet_HpMax:
    case T::TypePet_Taunt:
    case T::TypePet_Critical:
    case T::TypePet_ShootSpeed:
    case T::Type_ShootAngle:
    case T::Type_ShootBack:
    case T::Type_ShootRebound:
    case T::Type_ShootBlind:
    case T::Type_ShootSpanAngle:
    case T::Type_LaserEnhance:
    case T::Type_BoomEnhance:
        return Made(Engine::MakeKept<BuffValue>());

    // Similar names can sit in different lists: Type_Critical is added here, while
    // TypePet_Critical above multiplies.
    case T::Type_Critical:
    case T::Type_PetAttack:
    case T::Type_Dodge:
    case T::Type_CriticalDamage:
    case T::Type_SuperCritical:
    case T::Type_DamageToBoss:
    case T::Type_DamageToNear:
    case T::Type_DamageToLong:
    case T::Type_DamageOther:
    case T::TypePet_Amount:
    case T::TypePet_BornDmgResistTime:
    case T::Type_ShootGunBullet:
    case T::Type_ShootRange:
        return Made(Engine::MakeKept<BuffValue>(), Cal::Tp_Add);

    // An owner that fails the check still gets an ordinary BuffValue, so a move speed buff is
    // never refused. Both ways carry Tp_Multiply.
    case T::Type_MoveSpeed:
        if (BuffSpEffect::IsCanEffect(owner, BuffSpEffect::BuffSpecialDef::Def_MoveSpeed)) {
            return Made(Engine::MakeKept<BuffSpecialEffectValue>(BuffSpEffect::BuffSpecialDef::Def_MoveSpeed));
        }
        return Made(Engine::MakeKept<BuffValue>());
    // Unlike move speed there is no plain form to fall back on: an owner failing the check gets
    // Refused and a null buff.
    case T::Type_Frozen:
        if (BuffSpEffect::IsCanEffect(owner, BuffSpEffect::BuffSpecialDef::Def_Frozen)) {
            return Made(Engine::MakeKept<BuffSpecialEffectValue>(BuffSpEffect::BuffSpecialDef::Def_Frozen), Cal::Tp_Add);
        }
        return {Outcome::Refused, nullptr, Cal::Tp_Add};
    case T::Type_HpMax:
        return Made(Engine::MakeKept<BuffMaxHp>(), Cal::Tp_Add);

    // This list and the next pass no arguments and keep the multiply default; they differ only in
    // class, BuffParamValueLast against BuffParamValue.
    case T::Type_Protect:
    case T::Type_DamageLink:
    case T::Type_BulletReplace:
        return Made(Engine::MakeKept<BuffParamValueLast>());
    case T::TypePet_MultShootAngle:
    case T::TypePet_MultShootDistance:
    case T::Type_DoubleShoot:
    case T::Type_MultShootAngle:
    case T::Type_ShootThrow:
    case T::Type_MultShootDistance:
    case T::Type_ShootRedirect:
    case T::Type_BoomRepeat:
        return Made(Engine::MakeKept<BuffParamValue>());
    case T::TypePet_DeadEffectOpen:
        return Made(Engine::MakeKept<BuffBitParamValue>());

    // The template's type only selects the arguments: the first three cases pass Type_Damage and
    // the fourth Type_Attack, each with its own value function.
    case T::Type_DamageWithOutHurt:
        return Made(Engine::MakeKept<BuffRealTime>(T::Type_Damage, &BuffRealTime::ValueWithOutHurt));
    case T::Type_DamageWeakToStrong:
        return Made(Engine::MakeKept<BuffRealTime>(T::Type_Damage, &BuffRealTime::ValueWeakToStrong));
    case T::Type_DamageHealthToStrong:
        return Made(Engine::MakeKept<BuffRealTime>(T::Type_Damage, &BuffRealTime::ValueHealthToStrong));
    case T::Type_AttackWithMaxAttack:
        return Made(Engine::MakeKept<BuffRealTime>(T::Type_Attack, &BuffRealTime::ValueWithMaxAttack));

    case T::Type_ValueEnhance:
        return Made(Engine::MakeKept<BuffValueEnhance>());
    case T::Type_DropValueEnhance:
        return Made(Engine::MakeKept<BuffDropValueEnhance>());
    case T::Type_GlobalValue:
        return Made(Engine::MakeKept<BuffGlobalValue>());
    // param and value go to the constructor as integers taken now, so a later change of the
    // template does not alter those arguments.
    case T::Type_BuffGroupExistEnemyDamage:
        return Made(Engine::MakeKept<BuffGlobalEffectGEED>(BuffGlobalEffectMgr::EffectType::Tp_BuffGroupExistEnemyDamage,
            TruncInt(tmpl.param), TruncInt(tmpl.value)));
    case T::Type_CustomParam:
        return Made(Engine::MakeKept<BuffCustomParamValue>());

    case T::Type_None:
        break;
    }
    // Reached by Type_None and by a value that has no case; the default result holds no buff.
    return {};
}

} // namespace Skill
