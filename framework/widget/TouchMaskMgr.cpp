/*
 * Keeps the lock map and sweeps it only when IsTouchLocked is asked. A new tag or an unlock zeroes
 * _dirtyTime, so the next sweep need not wait out SweepInterval.
 */
#include "framework/widget/TouchMaskMgr.h"

#include "engine/Time.h"

namespace Game {

void TouchMaskMgr::Lock(const std::string& tag, Engine::GameObject* obj)
{
    if (!_touchLockMap.Contains(tag)) {
        _dirtyTime = 0.0f;
    }
    _touchLockMap.Set(tag, Engine::Ref<Engine::GameObject>(obj));
}

void TouchMaskMgr::Unlock(const std::string& tag)
{
    _touchLockMap.Erase(tag);
    _dirtyTime = 0.0f;
}

bool TouchMaskMgr::IsTouchLocked()
{
    const float now = Engine::Time::unscaledTime();
    if (now > _dirtyTime) {
        _dirtyTime = now + SweepInterval;
        for (const auto& [tag, obj] : _touchLockMap) {
            if (!obj) {
                // Copied because erasing destroys the entry that tag refers to.
                const std::string stale = tag;
                _touchLockMap.Erase(stale);
                break;
            }
        }
    }
    return !_touchLockMap.empty();
}

} // namespace Game
