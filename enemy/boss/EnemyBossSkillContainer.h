/*
 * Declares a skill that holds a list of inner skills and runs one of them per attack.
 */
#pragma once
// One inner skill chosen in order or drawn from the run's generator, run as this skill.
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/TypeRegistry.h"

#include <vector>

class EnemyBossSkillContainer : public EnemyAttackSkill::EnemyBossSkillBase {
    QV_COMPONENT(EnemyBossSkillContainer, EnemyAttackSkill::EnemyBossSkillBase, "EnemyBossSkillContainer")
    QV_FIELDS(attackSkills, atkSkillSelectRule)

public:
    // An empty entry may be chosen; that attack then does nothing.
    std::vector<Engine::Ref<EnemyAttackSkill::EnemyBossSkillBase>> attackSkills;
    EnemyAttackSkill::AttackSkillSelectRule atkSkillSelectRule = EnemyAttackSkill::AttackSkillSelectRule::Rule_Order;

    void OnAttackBegan() override;
    void OnAttackTime() override;
    bool OnAttackEnd(bool force) override;

    int attackSkillIndex() const { return _attackSkillIndex; }

private:
    // Handed to ChooseSkill at each start; no method here resets it.
    int _attackSkillIndex = 0;
    // Set only between a start and its end.
    Engine::Ref<EnemyAttackSkill::EnemyBossSkillBase> _usingSkill;
};
