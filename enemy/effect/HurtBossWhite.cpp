/*
 * Replaces the hit handling alone; the base class's Update still counts down and reverts the
 * materials.
 */
#include "enemy/effect/HurtBossWhite.h"

QV_REGISTER_TYPE(Game::HurtBossWhite)

namespace Game {

void HurtBossWhite::OnHurt(Engine::GameObject* enemy)
{
    (void)enemy;
    if (!_onReplacing) {
        _onReplacing = true;
        _swap();
    } else if (hasExitTime) {
        return;
    }
    _leftTime = lastTime;
}

} // namespace Game
