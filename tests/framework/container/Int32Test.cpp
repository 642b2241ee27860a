/*
 * Compares 32-bit integer helpers with expected results at and beyond the ends of the range:
 * saturating ones stop at the nearest limit, those for counts never go below 0, and wrapping ones
 * continue modulo 2^32.
 */
#include "framework/container/Int32.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Int32Test, SaturatingHelpersStopAtTheEndsAndWrappingOnesWrap)
{
    using namespace Utility;
    struct Case {
        int32_t got;
        int32_t want;
    };
    // 65536 * 65536 is 2^32, which saturates to INT32_MAX but wraps to 0. INT32_MIN times or
    // divided by -1 is one above INT32_MAX: saturation stops there, wrapping returns to INT32_MIN.
    const Case cases[] = {
        {SaturatingAdd(INT32_MAX, 1), INT32_MAX},
        {SaturatingAdd(INT32_MIN, -1), INT32_MIN},
        {SaturatingAdd(2, 3), 5},
        {SaturatingSub(INT32_MIN, 1), INT32_MIN},
        {SaturatingSub(INT32_MAX, -1), INT32_MAX},
        {SaturatingSub(-5, 10), -15},
        {SaturatingMul(65536, 65536), INT32_MAX},
        {SaturatingMul(-65536, 65536), INT32_MIN},
        {SaturatingMul(INT32_MIN, -1), INT32_MAX},
        {SaturatingCountAdd(INT32_MAX, INT32_MAX), INT32_MAX},
        {SaturatingCountAdd(3, -10), 0},
        {SaturatingCountSub(3, 10), 0},
        {SaturatingCountSub(INT32_MAX, INT32_MIN), INT32_MAX},
        {SaturateToInt32(int64_t{1} << 40), INT32_MAX},
        {SaturateToCount(-(int64_t{1} << 40)), 0},
        {WrapAdd(INT32_MAX, 1), INT32_MIN},
        {WrapMul(65536, 65536), 0},
        {WrapDiv(INT32_MIN, -1), INT32_MIN},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    }
}

} // namespace
