/*
 * Counts delayTime down in FixedUpdate and then calls back once, a zero delay ending on the next
 * step.
 */
#include "enemy/appear/EnemyAppearDelay.h"

#include "engine/Time.h"

QV_REGISTER_TYPE(IEnemyAppearMove)
QV_REGISTER_TYPE(EnemyAppearDelay)

void EnemyAppearDelay::StartAppear(Callback callback)
{
    _cbFunc = std::move(callback);
    _timeTick = delayTime;
}

void EnemyAppearDelay::FixedUpdate()
{
    if (!_cbFunc) {
        return;
    }
    _timeTick -= Engine::Time::fixedDeltaTime();
    if (_timeTick <= 0.0f) {
        // Moved out before the call, so a callback that starts the entrance again keeps its new
        // one.
        Callback done = std::move(_cbFunc);
        _cbFunc = nullptr;
        done(this);
    }
}
