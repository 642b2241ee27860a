#pragma once
// Template numbers turned into integers: truncated toward zero, saturated at the int range, NaN 0.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Skill {

inline int32_t TruncInt(float v)
{
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}

} // namespace Skill
