#pragma once
// 32-bit integer arithmetic that wraps on overflow, as the game's sums and products are defined
// to (plain two's-complement), without the undefined behaviour of signed overflow.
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

// Sums and differences held to the int32 range, for counts read from saves, tables or the server.
constexpr int32_t SatAdd(int32_t a, int32_t b)
{
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (sum < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(sum);
}

constexpr int32_t SatSub(int32_t a, int32_t b)
{
    const int64_t diff = static_cast<int64_t>(a) - b;
    if (diff > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (diff < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(diff);
}

} // namespace Utility
