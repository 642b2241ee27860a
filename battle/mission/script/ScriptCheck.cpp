/*
 * Wraps a script's check in a global timer that looks at the owning component before each call. If
 * the owner is gone, the timer removes itself instead of calling into it.
 */
#include "battle/mission/script/ScriptCheck.h"

#include <memory>

namespace Mission {

::GameTimer::TimerInfoPtr StartScriptCheck(Engine::Component* owner, float delay, float interval, std::function<void()> check)
{
    // Filled after the timer is created, since the callback cannot capture it earlier. The weak
    // pointer keeps the callback from holding its own timer alive.
    auto self = std::make_shared<std::weak_ptr<::GameTimer::TimerInfo>>();
    const Engine::Ref<Engine::Component> holder(owner);
    ::GameTimer::TimerInfoPtr timer =
        ::GameTimer::getInstance()->AddConstTimer(delay, interval, [holder, self, check = std::move(check)] {
            if (holder.get() == nullptr) {
                if (::GameTimer::TimerInfoPtr t = self->lock()) {
                    ::GameTimer::getInstance()->RemoveTimer(t);
                }
                return;
            }
            check();
        });
    *self = timer;
    return timer;
}

void StopScriptCheck(::GameTimer::TimerInfoPtr& timer)
{
    if (timer != nullptr) {
        ::GameTimer::getInstance()->RemoveTimer(timer);
        timer = nullptr;
    }
}

} // namespace Mission
