#pragma once
// A boss skill that only plays its fight clip; it ends with the clip's "AttackEnd".
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/TypeRegistry.h"

class EnemyBossSkillStarFall : public EnemyAttackSkill::EnemyBossSkillBase {
    QV_COMPONENT(EnemyBossSkillStarFall, EnemyAttackSkill::EnemyBossSkillBase, "EnemyBossSkillStarFall")
    QV_FIELDS(attackStyle, totalTime, flyTime, randRadius, attackWarnPrefab, bulletAmount, bullet)

public:
    int attackStyle = 1;
    // Kept for the templates that carry them; nothing falls.
    float totalTime = 10.0f;
    float flyTime = 5.0f;
    float randRadius = 5.0f;
    Engine::Ref<Engine::GameObject> attackWarnPrefab;
    int bulletAmount = 0;
    Engine::Ref<Engine::GameObject> bullet;

    void Awake() override;
    void OnAttackBegan() override;
    void OnAttackTime() override {}
    bool OnAttackEnd(bool force) override
    {
        (void)force;
        return true;
    }

private:
    Engine::Ref<EnemyAnimator> _animator;
};
