/*
 * Awake indexes animaArray by clip name, a repeated name keeping its last id, and
 * OnAnimationChange sends the chosen clip's id to the state machine, or 0 for an unlisted clip.
 */
#include "enemy/anim/EnemyAnimatorTraditional.h"

QV_REGISTER_TYPE(EnemyAnimatorTraditional)

void EnemyAnimatorTraditional::Awake()
{
    EnemyAnimator::Awake();
    for (const AnimaId& entry : animaArray) {
        _animaIdMap[entry.animaName] = entry.animaId;
    }
}

void EnemyAnimatorTraditional::OnAnimationChange()
{
    Engine::Animator* animator = _animator.get();
    if (animator == nullptr) {
        return;
    }
    const auto found = _animaIdMap.find(currentAnimation());
    animator->SetInteger("AnimaId", found != _animaIdMap.end() ? found->second : 0);
}
