/*
 * Each frame compares the animator's current clip with animaName and switches the node when its
 * active state differs; a missing node or animator leaves things as they are.
 */
#include "enemy/anim/EnemyAnimatorEffect.h"

#include "engine/GameObject.h"

QV_REGISTER_TYPE(EnemyAnimatorEffect)

void EnemyAnimatorEffect::Update()
{
    Engine::Transform* node = nodeTarget.get();
    const EnemyAnimator* anim = animator.get();
    if (node == nullptr || anim == nullptr) {
        return;
    }
    const bool show = anim->currentAnimation() == animaName;
    if (node->gameObject()->activeSelf() != show) {
        node->gameObject()->SetActive(show);
    }
}
