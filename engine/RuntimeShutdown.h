#pragma once
// State that lives as long as one runtime (the engine's, a test's, the host's) and ends with it.
#include <functional>

namespace Engine {

// Runs once at the end of the next Runtime::Shutdown, after every object is gone and before the
// runtime's events lose their subscribers, the latest registered first (a callback may register
// more).
void AtRuntimeShutdown(std::function<void()> callback);

} // namespace Engine
