#pragma once
// The engine's random source (fresh seeds, jitter, variation): xorshift128, seedable so that
// the host's --seed and test fixtures repeat a run. The run's own generator is the game's.
#include <cstdint>

namespace Engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static uint32_t NextUInt();
    // [min, max) for integers; min when max is not above min.
    static int Range(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float value();
};

} // namespace Engine
