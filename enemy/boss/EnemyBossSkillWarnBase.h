#pragma once
// A boss skill that first shows a warning marker for a while, then acts.
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/TypeRegistry.h"

#include <string>

class EnemyBossSkillWarnBase : public EnemyAttackSkill::EnemyBossSkillBase {
    QV_COMPONENT(EnemyBossSkillWarnBase, EnemyAttackSkill::EnemyBossSkillBase, "EnemyBossSkillWarnBase")

public:
    // None: the skill acts without warning.
    Engine::Ref<Engine::GameObject> attackWarnPrefab;
    Engine::Ref<Engine::Transform> attackWarnMuzzle;
    float attackWarnWait = 0.0f;
    float attackWarnScale = 1.0f;
    // A custom clip played during the warning; empty: none.
    std::string attackWarnAnima;
    QV_FIELDS(attackWarnPrefab, attackWarnMuzzle, attackWarnWait, attackWarnScale, attackWarnAnima)

    void Awake() override;
    void FixedUpdate() override;

    // The warning start.
    void OnAttackBegan() override;
    // The marker goes back to the pool.
    bool OnAttackEnd(bool force) override;

    Engine::GameObject* attackWarnInstance() const { return _attackWarnInstance.get(); }

protected:
    // Places the marker: at the target, uniformly scaled.
    virtual void _caculateAttackWarnTransform();
    // The warning is over; the skill's action begins.
    virtual void OnAttackWarnEnd() = 0;
    // The countdown of a shown warning; skills with a step of their own call it first.
    void _warnStep();
    // A run of a repeated skill has arrived: plans the next against the same target (keeping the
    // count), or ends the skill. True when the step is over.
    bool _nextRun(int& attackCount, int repeatAttack);

    Engine::Ref<EnemyAnimator> _animator;
    Engine::Ref<Engine::GameObject> _attackWarnInstance;
    float _attackWarnTimeTick = 0.0f;
};

