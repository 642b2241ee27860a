/*
 * Works out what a hit is worth and delivers it. The constructor folds the hero's buffs into plain
 * numbers, HitCallback wraps a copy of them for the gun, and each hit then runs OnHit, which
 * rolls, calls CaculateRealDamage, reports the damage and fires the triggers. Apart from the plain
 * factor damageOther, damage bonuses are parts per 10000 above the base, with 0 for none.
 * CaculateRealDamage reads isCritical, so the roll must come before it.
 */
#include "hero/attack/PlayerAttackDamage.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/body/LogicPlayer.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/buff/PlayerBuffs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Game {

namespace {

using T = Skill::BuffTmpl;
using Time = Skill::BuffOwner::TriggerBuffTime;
using Damage = LogicPlayerAttack::AttackAction::PlayerAttackDamage;

int Saturate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// NaN becomes 0, and the upper bound is the largest float below 2^31, since casting a value
// outside int's range is undefined.
int TruncToInt(float v)
{
    if (!(v == v)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0f, 2147483520.0f));
}

} // namespace

Damage::PlayerAttackDamage(LogicPlayer* self, int attackRatio, int actionIndex)
{
    PlayerBuffs* buffs = self != nullptr && self->info != nullptr ? self->info->buffs.get() : nullptr;
    if (buffs == nullptr) {
        attack = self != nullptr && self->info != nullptr ? self->info->attack : 0;
        criticalRatio = self != nullptr && self->info != nullptr ? self->info->critical : 0;
        CaculateIsCritical();
        CaculateIsSuperCritical();
        return;
    }
    const int a = buffs->CaculateBuffValueMultiply(self->info->attack, T::Type_Attack, 1, actionIndex);
    // attackRatio is added on top: 200 with a ratio of 500 gives 200 + 100 = 300.
    attack = Saturate(static_cast<int64_t>(a) + static_cast<int64_t>(a) * attackRatio / 1000);
    // The buffs scale a base of 10000 and the base is taken off again, so a result of 12000 is
    // kept as a bonus of 2000.
    damageRatio = Saturate(static_cast<int64_t>(buffs->CaculateBuffValueMultiply(10000, T::Type_Damage, 1, actionIndex)) - 10000);
    damageToBoss = Saturate(
        static_cast<int64_t>(buffs->CaculateBuffValueMultiply(10000, T::Type_DamageToBoss, 10000, actionIndex)) - 10000);
    damageToNear = Saturate(
        static_cast<int64_t>(buffs->CaculateBuffValueMultiply(10000, T::Type_DamageToNear, 10000, actionIndex)) - 10000);
    damageToLong = Saturate(
        static_cast<int64_t>(buffs->CaculateBuffValueMultiply(10000, T::Type_DamageToLong, 10000, actionIndex)) - 10000);
    damageOther = buffs->CaculateBuffValueMultiply(1, T::Type_DamageOther, 1, actionIndex);
    criticalRatio = Saturate(static_cast<int64_t>(self->info->critical) +
        buffs->CaculateBuffValueMultiplyPlus(1, T::Type_Critical, 1, actionIndex));
    criticalDamage = buffs->CaculateBuffValue(T::Type_CriticalDamage, 0, actionIndex);
    // criticalRatio must be set by now, since this roll picks which trigger fires. The super
    // critical ratio is read after the trigger, the values above before it.
    buffs->CaculateTriggerTime(CaculateIsCritical() ? Time::Time_AttackCritical : Time::Time_AttackNoCritical, buffs,
        actionIndex);
    superCriticalRatio = buffs->CaculateBuffValueMultiplyPlus(1, T::Type_SuperCritical, 1, actionIndex);
    CaculateIsSuperCritical();
}

bool Damage::CaculateIsCritical()
{
    // Per mille: a ratio of 250 passes on rolls 1 to 250, 0 never passes and 1000 or more always
    // does.
    isCritical = GameLogicGlobal::getInstance()->rand->Range(1, 1000) <= criticalRatio;
    return isCritical;
}

bool Damage::CaculateIsSuperCritical()
{
    isSuperCritical = GameLogicGlobal::getInstance()->rand->Range(1, 10000) <= superCriticalRatio;
    return isSuperCritical;
}

int Damage::CaculateRealDamage(const Engine::GameObject* dmgTarget, int dmgOther) const
{
    int64_t ratio = damageRatio;
    if (dmgTarget != nullptr) {
        if (dmgTarget->GetComponentInChildren<EnemyAttackSkill>(true) != nullptr) {
            ratio += damageToBoss;
        }
        // A target carrying both components gets the boss bonus and the near or long one.
        if (const EnemyAttack* brain = dmgTarget->GetComponentInChildren<EnemyAttack>(true)) {
            ratio += brain->isLong ? damageToLong : damageToNear;
        }
    }
    // The ratio bonuses add up before they multiply: attack 100 with damageRatio 2000 and
    // damageToBoss 3000 gives 100 * 15000 / 10000 = 150. A dmgOther of -5000 then halves that to
    // 75.
    float d = static_cast<float>(attack) * (static_cast<float>(ratio) + 10000.0f) / 10000.0f;
    if (damageOther >= 1) {
        d = d * static_cast<float>(damageOther);
    }
    if (dmgOther != 0) {
        d = d * (static_cast<float>(dmgOther) + 10000.0f) / 10000.0f;
    }
    if (isCritical) {
        d = d * static_cast<float>(GameLogicGlobal::criticalDamage) / 1000.0f * (static_cast<float>(criticalDamage) + 10000.0f) /
            10000.0f;
    }
    return TruncToInt(d);
}

void Damage::OnHit(PlayerBuffs* buffs, int actionIndex, Engine::GameObject* hero, Engine::GameObject* target,
    float realDmg, int accuracy, int style, Time time)
{
    if (CaculateIsCritical()) {
        style = BulletExtraInfo::SetCritical(style);
    }
    if (CaculateIsSuperCritical()) {
        style = BulletExtraInfo::SetSuperCritical(style);
    }
    // realDmg is measured against a base of 10000: 7000 becomes a dmgOther of -3000, or 30 percent
    // less.
    const int damage = CaculateRealDamage(target, Saturate(static_cast<int64_t>(TruncToInt(realDmg)) - 10000));
    // Kept across the damage call: a kill may take the enemy's object away.
    const Engine::Ref<Engine::GameObject> hit(target);
    EnemyController::OnEnemyDamage(target, static_cast<float>(damage), accuracy, style, hero);
    if (buffs == nullptr || !hit) {
        return;
    }
    if (const EnemyAttack* brain = hit->GetComponentInChildren<EnemyAttack>(true)) {
        buffs->CaculateTriggerTime(time, brain->buffOwner.get(), actionIndex);
    }
    // The trigger just fired may itself have removed the enemy, so the reference is tested again.
    if (!hit) {
        return;
    }
    if (const EnemyAttackSkill* boss = hit->GetComponentInChildren<EnemyAttackSkill>(true)) {
        buffs->CaculateTriggerTime(time, boss->buffOwner.get(), actionIndex);
    }
}

Gun::ShootTarget Damage::HitCallback(const AttackAction& action) const
{
    // Shared ownership keeps the buffs alive for bullets that land after the action is gone.
    std::shared_ptr<PlayerBuffs> buffs = action.self != nullptr && action.self->info != nullptr ? action.self->info->buffs : nullptr;
    const PlayerCtrl* ctrl = action.GetComponentInParent<PlayerCtrl>(true);
    Engine::Ref<Engine::GameObject> hero(ctrl != nullptr ? ctrl->gameObject() : action.gameObject());
    // Bullets still in flight after the hero died keep dealing their hits, credited to no one.
    return [snapshot = *this, index = action.actionIndex, buffs = std::move(buffs), hero](
               Engine::GameObject* target, float realDmg, int accuracy, int style) mutable {
        snapshot.OnHit(buffs.get(), index, hero.get(), target, realDmg, accuracy, style);
    };
}

} // namespace Game
