#pragma once
// Several inner skills run one after another as one skill; the brain waits only after the last.
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/TypeRegistry.h"

#include <vector>

class EnemyBossSkillSerialize : public EnemyAttackSkill::EnemyBossSkillBase {
    QV_COMPONENT(EnemyBossSkillSerialize, EnemyAttackSkill::EnemyBossSkillBase, "EnemyBossSkillSerialize")
    QV_FIELDS(attackSkills)

public:
    std::vector<Engine::Ref<EnemyAttackSkill::EnemyBossSkillBase>> attackSkills;

    void Awake() override;
    void OnAttackBegan() override;
    void OnAttackTime() override;
    // False while inner skills are left: the brain keeps this one running.
    bool OnAttackEnd(bool force) override;

    int attackSkillIndex() const { return _attackSkillIndex; }

private:
    void _beginInner();

    Engine::Ref<EnemyAnimator> _animator;
    int _attackSkillIndex = 0;
    Engine::Ref<EnemyAttackSkill::EnemyBossSkillBase> _usingSkill;
};
