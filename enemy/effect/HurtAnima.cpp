/*
 * A hit raises the animator's hurt flag and loads a countdown; Update runs it down and OnHurtEnd
 * lowers the flag again.
 */
#include "enemy/effect/HurtAnima.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/AnimationInstancing.h"

QV_REGISTER_TYPE(Game::HurtAnima)
QV_REGISTER_METHODS(Game::HurtAnima, OnHurtEnd)

namespace Game {

void HurtAnima::OnHurt(Engine::GameObject* enemy)
{
    (void)enemy;
    EnemyAnimator* anim = animator.get();
    // A hit during an attack gets no reaction unless isAttackWait() holds at that moment.
    if (anim == nullptr || (runCtrl && runCtrl->isDaze) || anim->isDead || anim->isAppear ||
        (anim->isAttack() && !anim->isAttackWait())) {
        return;
    }
    anim->isHurt(true);
    if (animaMaxTime == 0.0f) {
        if (const Engine::AnimationInstancing* clips = anim->gameObject()->GetComponentInChildren<Engine::AnimationInstancing>()) {
            if (const Engine::InstancingClip* clip = clips->FindClip("hurt01")) {
                animaMaxTime = clip->length();
            }
        }
    }
    // An accepted hit while already hurt reloads the full length, so the state ends one length
    // after the last one. If no clip was found this is 0 and the next Update ends it.
    _animaTimeTick = animaMaxTime;
}

void HurtAnima::OnHurtEnd()
{
    EnemyAnimator* anim = animator.get();
    if (anim != nullptr && anim->isHurt()) {
        anim->isHurt(false);
        anim->InvokeStateChange();
    }
}

void HurtAnima::Update()
{
    const EnemyAnimator* anim = animator.get();
    if (anim == nullptr || !anim->isHurt()) {
        return;
    }
    _animaTimeTick -= Engine::Time::deltaTime();
    if (_animaTimeTick <= 0.0f) {
        OnHurtEnd();
    }
}

} // namespace Game
