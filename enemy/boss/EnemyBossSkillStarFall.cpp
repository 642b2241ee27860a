/*
 * Sets attackStyle on the animator found in Awake when the attack begins, and does nothing if
 * there is none.
 */
#include "enemy/boss/EnemyBossSkillStarFall.h"

#include "enemy/anim/EnemyAnimator.h"

QV_REGISTER_TYPE(EnemyBossSkillStarFall)

void EnemyBossSkillStarFall::Awake() { _animator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>()); }

void EnemyBossSkillStarFall::OnAttackBegan()
{
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(attackStyle);
    }
}
