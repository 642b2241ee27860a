#include "framework/run/GameRandom.h"

#include "engine/Random.h"

namespace Game {

namespace {
constexpr uint32_t kMultiplier = 0x16807u;
constexpr uint32_t kSeedModulus = 1000000u;
} // namespace

GameRandom::GameRandom()
    : _randSeed(SystemRandSeed())
{
}

uint32_t GameRandom::SystemRandSeed() { return static_cast<uint32_t>(Engine::Random::Range(1, 1000000)); }

uint32_t GameRandom::NextSeed(uint32_t seed)
{
    const uint32_t p = seed * kMultiplier;
    return (p >> 16) | (p << 16);
}

void GameRandom::NextSeed() { _randSeed = NextSeed(_randSeed); }

int32_t GameRandom::Range(int32_t min, int32_t max)
{
    NextSeed();
    if (max <= min) {
        return min;
    }
    // Taken in 64 bits: the state is never negative, and a range wider than 32 bits stays in
    // bounds instead of dividing by a wrapped width.
    const int64_t width = static_cast<int64_t>(max) - static_cast<int64_t>(min) + 1;
    const int64_t r = static_cast<int64_t>(_randSeed) % width;
    return static_cast<int32_t>(static_cast<int64_t>(min) + r);
}

uint32_t GameRandom::GameRandSeed()
{
    NextSeed();
    return _randSeed % kSeedModulus + 1;
}

GameRandom GameRandom::CreateSubRand()
{
    NextSeed();
    GameRandom child;
    NextSeed();
    child._randSeed = _randSeed % kSeedModulus + 1;
    return child;
}

} // namespace Game
