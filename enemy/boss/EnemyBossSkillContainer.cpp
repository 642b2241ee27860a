/*
 * Picks one inner skill at attack start and passes the hit and end calls on to it through
 * _usingSkill.
 */
#include "enemy/boss/EnemyBossSkillContainer.h"

QV_REGISTER_TYPE(EnemyBossSkillContainer)

void EnemyBossSkillContainer::OnAttackBegan()
{
    const int index = EnemyAttackSkill::ChooseSkill(atkSkillSelectRule, static_cast<int>(attackSkills.size()), _attackSkillIndex);
    // Cleared before the early returns, so a failed choice cannot leave the previous skill to
    // receive this attack's calls.
    _usingSkill = {};
    if (index < 0) {
        return;
    }
    EnemyBossSkillBase* inner = attackSkills[static_cast<size_t>(index)].get();
    if (inner == nullptr) {
        return;
    }
    _usingSkill = Engine::Ref<EnemyBossSkillBase>(inner);
    // The inner skill gets its brain and target before its own start.
    inner->Initialize(_enemyAttackSkill.get(), _attackTarget.get());
    inner->OnAttackBegan();
}

void EnemyBossSkillContainer::OnAttackTime()
{
    if (EnemyBossSkillBase* inner = _usingSkill.get()) {
        inner->OnAttackTime();
    }
}

bool EnemyBossSkillContainer::OnAttackEnd(bool force)
{
    if (EnemyBossSkillBase* inner = _usingSkill.get()) {
        inner->OnAttackEnd(force);
    }
    _usingSkill = {};
    return true;
}
