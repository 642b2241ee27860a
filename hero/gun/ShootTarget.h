#pragma once
// The two callbacks a shooter hands its bullets: whether an object may be hit, and one hit on
// it. Bullets keep copies for their whole flight, so the callables live in fixed buffers and
// capture handles (never raw pointers to shooters that may go first).
#include "framework/container/InplaceFunction.h"

namespace Engine {
class GameObject;
}

namespace Gun {

// True when the object may be hit.
using ShootCheckTarget = Utility::InplaceFunction<bool(Engine::GameObject*)>;
// (target, damage, accuracy, style bits: 1 critical, 2 super-critical).
using ShootTarget = Utility::InplaceFunction<void(Engine::GameObject*, float, int, int)>;

} // namespace Gun
