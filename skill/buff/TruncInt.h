#pragma once
// Template numbers turned into integers: truncated toward zero, saturated at the int range, NaN 0.
#include "framework/container/Int32.h"

#include <cstdint>

namespace Skill {

inline int32_t TruncInt(float v) { return Utility::SaturateToInt32(v); }

} // namespace Skill
