/*
 * Passes each singleton's cleanup function on to the engine's shutdown list.
 */
#include "framework/core/Singleton.h"

#include "engine/RuntimeShutdown.h"

namespace Utility::Detail {

void ForgetAtShutdown(void (*forget)()) { Engine::AtRuntimeShutdown(forget); }

} // namespace Utility::Detail
