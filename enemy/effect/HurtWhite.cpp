/*
 * Emission is switched at the two edges of a flash, and _isWhiting marks the time between them;
 * Update counts that time down.
 */
#include "enemy/effect/HurtWhite.h"

#include "engine/Time.h"

QV_REGISTER_TYPE(Game::HurtWhite)
QV_REGISTER_METHODS(Game::HurtWhite, ChangeToWhite, RevertWhite)

namespace Game {

void HurtWhite::ChangeToWhite()
{
    if (Engine::AnimationInstancing* clips = animaInst.get()) {
        clips->SetEmission(true);
    }
}

void HurtWhite::RevertWhite()
{
    if (Engine::AnimationInstancing* clips = animaInst.get()) {
        clips->SetEmission(false);
    }
}

void HurtWhite::OnHurt(Engine::GameObject* enemy)
{
    (void)enemy;
    if (!_isWhiting) {
        _isWhiting = true;
        ChangeToWhite();
    } else if (hasExitTime) {
        return;
    }
    // Without an exit time a hit during the flash reloads the full time: with lastTime 1 and 0.4
    // left, it becomes 1 again.
    _timeTick = lastTime;
}

void HurtWhite::Update()
{
    if (!_isWhiting) {
        return;
    }
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick <= 0.0f) {
        _isWhiting = false;
        RevertWhite();
    }
}

} // namespace Game
