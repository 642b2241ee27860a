#pragma once
// The game's own random generator: its whole state is one unsigned 32-bit word, so a run
// started or resumed from the same state and fed the same requests draws the same numbers.
// Only seeds come from the engine's random source.
#include "engine/TypeName.h"

#include <cstdint>

namespace Game {

class GameRandom {
    QV_TYPE_NAME("Game.GameRandom")

public:
    // Seeded from the engine's random source (one draw).
    GameRandom();

    uint32_t randSeed() const { return _randSeed; }
    void SetRandSeed(uint32_t seed) { _randSeed = seed; }

    // A fresh seed from 1 to 999999 drawn from the engine's random source.
    static uint32_t SystemRandSeed();
    // One step of the generator applied to `seed`.
    static uint32_t NextSeed(uint32_t seed);

    void NextSeed();
    // Steps, then returns a value from min to max, both included (min when max <= min).
    int32_t Range(int32_t min, int32_t max);
    // Steps, then returns a seed from 1 to 1000000 taken from the new state.
    uint32_t GameRandSeed();
    // A child that depends only on this generator's state; steps this one twice.
    GameRandom CreateSubRand();

private:
    uint32_t _randSeed = 0;
};

} // namespace Game
