#pragma once
// The damage snapshot of one shot: attack and bonuses read from the hero's buffs once, and the
// critical and super-critical rolls, made again for every hit. Its hit callback carries a copy
// of the snapshot, so every bullet of the shot (double-shot repeats included) deals the same.
#include "engine/GameObject.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "hero/gun/ShootTarget.h"
#include "skill/owner/BuffOwner.h"

namespace Game {

class PlayerBuffs;

class LogicPlayerAttack::AttackAction::PlayerAttackDamage {
public:
    int attack = 0;
    int damageRatio = 0;
    int damageToBoss = 0;
    int damageToNear = 0;
    int damageToLong = 0;
    int damageOther = 1;
    bool isCritical = false;
    int criticalRatio = 0;
    int criticalDamage = 0;
    bool isSuperCritical = false;
    int superCriticalRatio = 0;

    PlayerAttackDamage() = default;
    // attackRatio per mille; the critical roll made here only picks the trigger it fires.
    PlayerAttackDamage(LogicPlayer* self, int attackRatio, int actionIndex);

    bool CaculateIsCritical();
    bool CaculateIsSuperCritical();
    // dmgOther: the bullet's own bonus per 10000 (negative after a reduction).
    int CaculateRealDamage(const Engine::GameObject* dmgTarget, int dmgOther) const;

    // One hit of a shooting action: both rolls, the damage entry of enemies credited to the
    // hero, and the damage triggers against each enemy brain the target carries.
    // hero: the killer credited, may be null. time: the trigger fired against the enemy's brains.
    void OnHit(PlayerBuffs* buffs, int actionIndex, Engine::GameObject* hero, Engine::GameObject* target, float realDmg,
        int accuracy, int style, Skill::BuffOwner::TriggerBuffTime time = Skill::BuffOwner::TriggerBuffTime::Time_Damage);
    // The callback an action hands its gun, bound to a copy of this snapshot.
    Gun::ShootTarget HitCallback(const AttackAction& action) const;
};

} // namespace Game
