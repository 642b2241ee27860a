#pragma once
// A repeating check of a scene script on the engine-time timer: it ends with its component.
#include "engine/Component.h"
#include "framework/timer/global/GameTimer.h"

#include <functional>

namespace Mission {

// First call after `delay` seconds of scaled time, then every `interval`.
::GameTimer::TimerInfoPtr StartScriptCheck(Engine::Component* owner, float delay, float interval, std::function<void()> check);
// Removes the check and forgets it; harmless when none runs.
void StopScriptCheck(::GameTimer::TimerInfoPtr& timer);

} // namespace Mission
