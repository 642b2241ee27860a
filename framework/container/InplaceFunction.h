#pragma once
// The engine's fixed-buffer callable, under the name game code uses.
#include "engine/InplaceFunction.h"

namespace Utility {
template <class Signature, std::size_t Capacity = 96>
using InplaceFunction = Engine::InplaceFunction<Signature, Capacity>;
} // namespace Utility
