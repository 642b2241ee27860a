#include "enemy/registry/EnemyController.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "skill/global/BuffGlobalEffectMgr.h"
#include "skill/owner/BuffOwner.h"

QV_REGISTER_TYPE(EnemyController)

namespace {

template <class Brain>
void TakeDamage(Brain& brain, float damage)
{
    if (brain.info.health <= 0.0f) {
        return;
    }
    Skill::BuffOwner* owner = brain.buffOwner.get();
    if (owner != nullptr) {
        damage = damage * owner->GetBuffValue(Skill::BuffTypeDef::Type_DamageReduce, 1.0f);
        const int extra = Skill::BuffGlobalEffectMgr::getInstance()->CaculateEffect(
            Skill::BuffGlobalEffectMgr::EffectType::Tp_BuffGroupExistEnemyDamage, *owner);
        if (extra != 0) {
            damage = damage + damage * static_cast<float>(extra) / 1000.0f;
        }
    }
    brain.info.health -= damage;
    if (brain.info.health <= 0.0f && owner != nullptr) {
        owner->Clear();
    }
}

} // namespace

void EnemyController::OnEnemyDamage(Engine::GameObject* enemy, float damage, int, int, Engine::GameObject*)
{
    if (enemy == nullptr) {
        return;
    }
    if (EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>()) {
        TakeDamage(*brain, damage);
        if (brain->buffOwner != nullptr) {
            brain->buffOwner->OnDisappearBuff(Skill::BuffTmpl::BuffDisappearDef::Type_BeDamage);
        }
    } else if (EnemyAttackSkill* boss = enemy->GetComponentInChildren<EnemyAttackSkill>()) {
        TakeDamage(*boss, damage);
    }
}
