/*
 * Produces pseudo-random numbers from one shared xorshift state: the integer and float draws all
 * advance it through NextUInt, so a seed repeats results only if the calls also repeat in order.
 */
#include "engine/Random.h"

namespace Engine {

namespace {
struct RandomState {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};
RandomState& S()
{
    static RandomState state;
    return state;
}
} // namespace

void Random::InitState(uint32_t seed)
{
    RandomState& s = S();
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
}

uint32_t Random::NextUInt()
{
    RandomState& s = S();
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    // The span is taken in 64 bits because max - min can overflow int. Range(-2, 3) has span 5, so
    // a draw of 12 gives -2 + 2 = 0.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(NextUInt() % span));
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

} // namespace Engine
