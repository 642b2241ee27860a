/*
 * Flies the boss to a stored landing point and strikes there. _chooseLanding sets _targetPosition,
 * either when the marker is placed or at take-off; OnJumpStart then lets Update move the root, and
 * OnAttackTime hits around the point. _jumpMoving gates the flight and is cleared on landing, at
 * the end of the warning and at the end of the attack.
 */
#include "enemy/boss/EnemyBossSkillJump.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttackJump.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hero/squad/PlayerController.h"

QV_REGISTER_TYPE(EnemyBossSkillJump)
QV_REGISTER_METHODS(EnemyBossSkillJump, OnJumpStart)

void EnemyBossSkillJump::_chooseLanding()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    Engine::GameObject* root = brain != nullptr ? brain->rootObj() : nullptr;
    if (root == nullptr) {
        return;
    }
    const Engine::Vector3 r = root->transform()->position();
    Engine::GameObject* target = _attackTarget.get();
    if (target == nullptr) {
        _targetPosition = r;
        return;
    }
    const Engine::Vector3 at = target->transform()->position();
    Engine::Vector3 flat = at - r;
    flat.y = 0.0f;
    const float g = Engine::Math::Magnitude(flat);
    // A target nearer than the limit is landed on directly: with jumpDistanceMax 8 that holds at
    // 7.9, while 8 goes on to the walkable search.
    if (jumpDistanceMax <= 0.0f || g < jumpDistanceMax) {
        _targetPosition = at;
        return;
    }
    // The search starts at the target's own distance, not at the limit.
    _targetPosition = EnemyAttackJump::WalkableToward(r, at, g, rvoController ? rvoController->radius : 0.0f);
}

void EnemyBossSkillJump::_caculateAttackWarnTransform()
{
    // Each call chooses again, so the landing follows a moving target for as long as the marker is
    // being placed.
    _chooseLanding();
    if (Engine::GameObject* marker = _attackWarnInstance.get()) {
        marker->transform()->SetPosition(_targetPosition);
        marker->transform()->SetLocalScale(Engine::Vector3(attackWarnScale));
    }
}

void EnemyBossSkillJump::OnAttackWarnEnd()
{
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(attackStyle);
    }
    _jumpMoving = false;
}

void EnemyBossSkillJump::OnJumpStart()
{
    _jumpMoving = true;
    // With a marker present its point is kept, so the boss comes down where the marker showed.
    if (!_attackWarnInstance) {
        _chooseLanding();
    }
}

void EnemyBossSkillJump::Update()
{
    const EnemyAnimator* animator = _animator.get();
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (!_jumpMoving || brain == nullptr || brain->rootObj() == nullptr || (animator != nullptr && animator->isAttackPrepare())) {
        return;
    }
    if (EnemyAttackJump::FlyStep(brain->rootObj()->transform(), _targetPosition, Engine::Time::deltaTime() * jumpMoveSpeed)) {
        _jumpMoving = false;
    }
}

void EnemyBossSkillJump::OnAttackTime()
{
    if (EnemyAttackSkill* brain = _enemyAttackSkill.get()) {
        // Centred on the landing point, not on the boss, so the area hit is the same even if the
        // flight is unfinished.
        EnemyAttackJump::HitAround(_targetPosition, attackRadius, beatBackDistance, beatBackSpeed,
            [this, brain](Engine::GameObject* hero) {
                PlayerController::OnPlayerDamageByEnemyBoss(hero, brain->damage() + externalDamage, brain->buffOwner.get());
            });
    }
    jumpEffects.Play();
}

bool EnemyBossSkillJump::OnAttackEnd(bool force)
{
    EnemyBossSkillWarnBase::OnAttackEnd(force);
    _jumpMoving = false;
    return true;
}
