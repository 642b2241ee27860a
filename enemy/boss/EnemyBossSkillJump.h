#pragma once
// A boss leap onto the landing point its marker shows, hitting and pushing every hero near it.
#include "enemy/boss/EnemyBossSkillWarnBase.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "framework/effect/GameShootEffect.h"

class EnemyBossSkillJump : public EnemyBossSkillWarnBase {
    QV_COMPONENT(EnemyBossSkillJump, EnemyBossSkillWarnBase, "EnemyBossSkillJump")
    QV_FIELDS(attackRadius, jumpMoveSpeed, jumpDistanceMax, rvoController, externalDamage, beatBackDistance,
        beatBackSpeed, jumpEffects, attackStyle)

public:
    float attackRadius = 1.0f;
    float jumpMoveSpeed = 20.0f;
    // 0 or less: always land on the target.
    float jumpDistanceMax = 0.0f;
    Engine::Ref<Engine::AvoidanceAgent> rvoController;
    float externalDamage = 0.0f;
    float beatBackDistance = 3.0f;
    float beatBackSpeed = 15.0f;
    Game::GameShootEffect jumpEffects;
    int attackStyle = 1;

    // The jump clip's take-off event.
    void OnJumpStart();
    // The landing hit ("DoAttack").
    void OnAttackTime() override;
    bool OnAttackEnd(bool force) override;
    void Update() override;

    const Engine::Vector3& targetPosition() const { return _targetPosition; }

protected:
    void _caculateAttackWarnTransform() override;
    void OnAttackWarnEnd() override;

private:
    void _chooseLanding();

    bool _jumpMoving = false;
    Engine::Vector3 _targetPosition{0.0f};
};
