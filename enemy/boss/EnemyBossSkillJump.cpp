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
    if (jumpDistanceMax <= 0.0f || g < jumpDistanceMax) {
        _targetPosition = at;
        return;
    }
    // The search starts at the target's own distance, not at the limit.
    _targetPosition = EnemyAttackJump::WalkableToward(r, at, g, rvoController ? rvoController->radius : 0.0f);
}

void EnemyBossSkillJump::_caculateAttackWarnTransform()
{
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
    Engine::Transform* root = brain->rootObj()->transform();
    const float s = Engine::Time::deltaTime() * jumpMoveSpeed;
    const Engine::Vector3 at = root->position();
    if (s >= Engine::Math::Distance(at, _targetPosition)) {
        root->SetPosition(_targetPosition);
        _jumpMoving = false;
        return;
    }
    root->SetPosition(Engine::Math::Slerp(at, _targetPosition, s));
}

void EnemyBossSkillJump::OnAttackTime()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    const PlayerController* squad = PlayerController::getInstance();
    if (brain != nullptr && squad != nullptr) {
        const std::vector<Engine::Ref<Engine::GameObject>> heroes = squad->activePlayers;
        for (const Engine::Ref<Engine::GameObject>& ref : heroes) {
            Engine::GameObject* hero = ref.get();
            if (hero == nullptr || !PlayerController::IsPlayerCanAttack(hero) ||
                Engine::Math::Distance(hero->transform()->position(), _targetPosition) > attackRadius) {
                continue;
            }
            EnemyAttackJump::HitAndPush(hero, _targetPosition, beatBackDistance, beatBackSpeed, [&] {
                PlayerController::OnPlayerDamageByEnemyBoss(hero, brain->damage() + externalDamage, brain->buffOwner.get());
            });
        }
    }
    jumpEffects.Play();
}

bool EnemyBossSkillJump::OnAttackEnd(bool force)
{
    EnemyBossSkillWarnBase::OnAttackEnd(force);
    _jumpMoving = false;
    return true;
}
