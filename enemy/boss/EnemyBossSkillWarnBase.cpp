/*
 * Shows a warning marker for a set time before a boss skill acts. OnAttackBegan fetches and places
 * the marker and starts the countdown, FixedUpdate runs it down through _warnStep, and the
 * subclass takes over in OnAttackWarnEnd. With no prefab, target or marker, the action starts at
 * once. OnAttackEnd gives the marker back, and _nextRun chains these steps for skills that repeat.
 */
#include "enemy/boss/EnemyBossSkillWarnBase.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttackBullet.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"

QV_REGISTER_TYPE(EnemyBossSkillWarnBase)

void EnemyBossSkillWarnBase::Awake() { _animator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>()); }

void EnemyBossSkillWarnBase::OnAttackBegan()
{
    Engine::GameObject* target = _attackTarget.get();
    if (!attackWarnPrefab || target == nullptr) {
        OnAttackWarnEnd();
        return;
    }
    // A marker still held from an earlier run is used again, so one skill never holds two.
    if (!_attackWarnInstance) {
        _attackWarnInstance = Engine::Ref<Engine::GameObject>(Utility::GameObjectPool::Fetch(attackWarnPrefab.get()));
    }
    if (!_attackWarnInstance) {
        OnAttackWarnEnd();
        return;
    }
    _caculateAttackWarnTransform();
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (EnemyAttackBullet::IEnemyAttackWarn* warn = EnemyAttackBullet::FindWarn(_attackWarnInstance.get());
        warn != nullptr && brain != nullptr && brain->buffOwner != nullptr) {
        warn->OnAttackWarn(*brain->buffOwner, attackWarnMuzzle.get(), target->transform());
    }
    _attackWarnTimeTick = attackWarnWait;
    if (EnemyAnimator* animator = _animator.get()) {
        animator->isAttackPrepare(true);
        // A custom clip that is already set is left alone. The clearing code compares names for
        // the same reason, so it removes only this skill's own clip.
        if (!attackWarnAnima.empty() && animator->customAnima().empty()) {
            animator->customAnima(attackWarnAnima);
        }
    }
}

void EnemyBossSkillWarnBase::_caculateAttackWarnTransform()
{
    Engine::GameObject* target = _attackTarget.get();
    Engine::GameObject* marker = _attackWarnInstance.get();
    if (target == nullptr || marker == nullptr) {
        return;
    }
    marker->transform()->SetPosition(target->transform()->position());
    marker->transform()->SetLocalScale(Engine::Vector3(attackWarnScale));
}

void EnemyBossSkillWarnBase::_warnStep()
{
    EnemyAnimator* animator = _animator.get();
    // The marker can stay up after the warning ends, so the prepare flag is what keeps
    // OnAttackWarnEnd from being called again on later steps.
    if (!_attackWarnInstance || animator == nullptr || !animator->isAttackPrepare()) {
        return;
    }
    // With a wait of 0.05 and a step of 0.02 the tick goes 0.03, 0.01, -0.01, so the action begins
    // on the third step.
    _attackWarnTimeTick -= Engine::Time::fixedDeltaTime();
    if (_attackWarnTimeTick > 0.0f) {
        return;
    }
    // Lowered before OnAttackWarnEnd, so a warning started from inside that call keeps its own
    // raised flag.
    animator->isAttackPrepare(false);
    if (!attackWarnAnima.empty() && animator->customAnima() == attackWarnAnima) {
        animator->customAnima(std::string());
    }
    OnAttackWarnEnd();
}

void EnemyBossSkillWarnBase::FixedUpdate() { _warnStep(); }

bool EnemyBossSkillWarnBase::_nextRun(int& attackCount, int repeatAttack)
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    ++attackCount;
    // With repeatAttack 3, the first two arrivals plan another run and the third ends the skill.
    if (attackCount >= repeatAttack) {
        if (brain != nullptr) {
            brain->OnAttackEnd(false);
        }
        return false;
    }
    OnAttackEnd(false);
    if (!_attackTarget) {
        if (brain != nullptr) {
            brain->OnAttackEnd(false);
        }
        return true;
    }
    // attackCount is a reference, and an override of OnAttackBegan may reset the counter behind
    // it; the saved value is put back afterwards.
    const int runs = attackCount;
    OnAttackBegan();
    attackCount = runs;
    return true;
}

bool EnemyBossSkillWarnBase::OnAttackEnd(bool force)
{
    (void)force;
    if (Engine::GameObject* marker = _attackWarnInstance.get()) {
        Utility::GameObjectPool::Return(marker);
    }
    // Emptying the handle makes a second call harmless to the pool, stops _warnStep from counting
    // and lets the next OnAttackBegan fetch a new marker.
    _attackWarnInstance = {};
    EnemyAnimator* animator = _animator.get();
    if (animator != nullptr && !attackWarnAnima.empty() && animator->customAnima() == attackWarnAnima) {
        animator->customAnima(std::string());
    }
    return true;
}
