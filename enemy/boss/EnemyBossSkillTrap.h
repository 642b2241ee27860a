#pragma once
// A boss skill that puts a trap under its muzzle for a set time; the trap's hits on heroes count
// as boss damage with the boss's damage added.
#include "enemy/boss/EnemyBossSkillWarnBase.h"
#include "framework/effect/GameShootEffect.h"

class EnemyBossSkillTrap : public EnemyBossSkillWarnBase {
    QV_COMPONENT(EnemyBossSkillTrap, EnemyBossSkillWarnBase, "EnemyBossSkillTrap")
    QV_FIELDS(attackDuration, rotateOnAttack, muzzle, trapPrefab, attackEffects, externalDamage, attackStyle)

public:
    // Logic milliseconds the trap stays.
    int attackDuration = 0;
    EnemyAttackSkill::RotationOnAttack rotateOnAttack;
    // The trap's parent: it follows the boss's turning.
    Engine::Ref<Engine::Transform> muzzle;
    Engine::Ref<Engine::GameObject> trapPrefab;
    Game::GameShootEffect attackEffects;
    float externalDamage = 0.0f;
    int attackStyle = 1;

    void OnAttackTime() override {}
    // The trap goes at once.
    bool OnAttackEnd(bool force) override;
    void FixedUpdate() override;

    Engine::GameObject* trapInst() const { return _trapInst.get(); }

protected:
    void OnAttackWarnEnd() override;

private:
    Engine::Ref<Engine::GameObject> _trapInst;
    int _attackEndTime = 0;
};
