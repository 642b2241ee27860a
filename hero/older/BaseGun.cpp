/*
 * Turns a start/stop flag into timed calls of the subclass's Shoot, at most one a frame.
 */
#include "hero/older/BaseGun.h"

#include "engine/Time.h"

QV_REGISTER_TYPE(BaseGun)

void BaseGun::Update()
{
    if (!_isShoot) {
        return;
    }
    _shootWaitTime += Engine::Time::deltaTime();
    if (_shootWaitTime >= shootInterval) {
        Shoot();
        // Overshoot is dropped: at 0.25 s with 0.1 s frames, a shot comes every 0.3 s.
        _shootWaitTime = 0.0f;
    }
}

void BaseGun::StartShoot() { _isShoot = true; }

void BaseGun::StopShoot() { _isShoot = false; }
