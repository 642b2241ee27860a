#pragma once
// 32-bit integer arithmetic without the undefined behaviour of signed overflow, in two kinds:
// - Wrap*: plain two's-complement wrapping, only where the game computes hashes, seeds and bit
//   patterns (the random generator, bit sets);
// - Saturating*: for values that count something (currencies, costs, experience, souls, ticks,
//   counts, ids), which stop at the ends of their range; the Count forms also stop at 0, where
//   a negative amount means nothing.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Utility {

constexpr int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t WrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Quotient truncated toward zero; the one overflowing case (INT32_MIN / -1) wraps too.
constexpr int32_t WrapDiv(int32_t a, int32_t b)
{
    return (b == -1) ? WrapMul(a, -1) : a / b;
}

// A wide value brought into the 32-bit range.
constexpr int32_t SaturateToInt32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A float brought into the 32-bit range, truncated toward zero; NaN is 0.
constexpr int32_t SaturateToInt32(float value)
{
    if (!(value == value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// True when the float truncates to a 32-bit integer as it is (NaN does not).
constexpr bool FitsInt32(float value) { return value == value && value > -2147483904.0f && value < 2147483648.0f; }

// A wide value brought into 0 .. the 32-bit maximum.
constexpr int32_t SaturateToCount(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) { return SaturateToInt32(static_cast<int64_t>(a) + b); }
constexpr int32_t SaturatingSub(int32_t a, int32_t b) { return SaturateToInt32(static_cast<int64_t>(a) - b); }
constexpr int32_t SaturatingMul(int32_t a, int32_t b) { return SaturateToInt32(static_cast<int64_t>(a) * b); }

constexpr int32_t SaturatingCountAdd(int32_t a, int32_t b) { return SaturateToCount(static_cast<int64_t>(a) + b); }
constexpr int32_t SaturatingCountSub(int32_t a, int32_t b) { return SaturateToCount(static_cast<int64_t>(a) - b); }

} // namespace Utility
