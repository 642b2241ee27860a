/*
 * Replays the hurt state from its beginning on the overlay instance, unless hasExitTime is set and
 * the group's alpha is still above 0.
 */
#include "battle/result/StagePlayerHurt.h"

namespace Game {

QV_REGISTER_TYPE(StagePlayerHurt)

void StagePlayerHurt::OnPlayerHurt()
{
    StagePlayerHurt* hurt = getInstance();
    if (hurt == nullptr) {
        return;
    }
    const Engine::CanvasGroup* group = hurt->showCtrl.get();
    if (hurt->hasExitTime && group != nullptr && group->alpha > 0.0f) {
        return;
    }
    Engine::Animator* anim = hurt->animator.get();
    if (anim == nullptr) {
        return;
    }
    anim->Play(hurt->hurtAnimaName, 0, 0.0f);
    // Applies the first pose at once.
    anim->Update(0.0f);
}

} // namespace Game
