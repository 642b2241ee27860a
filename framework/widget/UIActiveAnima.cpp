/*
 * Restarts animaName on every enable and applies its first pose at once through a zero-length
 * animator update.
 */
#include "framework/widget/UIActiveAnima.h"

#include "engine/GameObject.h"

QV_REGISTER_TYPE(UIActiveAnima)

void UIActiveAnima::Awake()
{
    if (!animator) {
        animator.Reset(gameObject()->GetComponent<Engine::Animator>());
    }
}

void UIActiveAnima::OnEnable()
{
    Engine::Animator* anim = animator.get();
    if (anim == nullptr) {
        return;
    }
    anim->StopPlayback();
    anim->Play(animaName, 0, 0.0f);
    anim->Update(0.0f);
}
