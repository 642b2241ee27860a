/*
 * Pins the exact number sequence of the seeded generator, since the same state has to give the
 * same draws again. Worked examples from state 1 fix each kind of draw, and the later tests cover
 * the edges: state 0, states above the signed range, spans wider than 32 bits and the two ends of
 * the seed range. Just the checks on system seeds and on the child's constructor involve the
 * engine's own random source.
 */
#include "framework/run/GameRandom.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

Game::GameRandom FromState(uint32_t state)
{
    // SetRandSeed replaces whatever state the constructor left, so the draws depend on the
    // argument alone.
    Game::GameRandom r;
    r.SetRandSeed(state);
    return r;
}

// Draws are widened to 64 bits so that negative results and unsigned states above the signed range
// both compare exactly.
std::vector<int64_t> Repeat(int times, const std::function<int64_t()>& draw)
{
    std::vector<int64_t> out;
    for (int i = 0; i < times; ++i) {
        out.push_back(draw());
    }
    return out;
}

// One row of the table: what is drawn from a generator in state 1 and the values it must give, in
// order. A row that also checks the state appends it as the last value.
struct WorkedExample {
    std::string what;
    std::function<std::vector<int64_t>(Game::GameRandom&)> run;
    std::vector<int64_t> expected;
};

TEST(GameRandomTest, WorkedExamplesFromStateOne)
{
    // Range steps first and then returns min plus the state's remainder by the span. The first
    // step gives 1745289217, which leaves 1 by 6, so Range(1, 6) starts with 2, and 7 by 10, so
    // Range(0, 9) starts with 7.
    const std::vector<WorkedExample> table = {
        {"three steps",
            [](Game::GameRandom& r) { return Repeat(3, [&] { r.NextSeed(); return int64_t{r.randSeed()}; }); },
            {1745289217, 1745334322, 559851516}},
        {"Range(1, 6) five times",
            [](Game::GameRandom& r) { return Repeat(5, [&] { return int64_t{r.Range(1, 6)}; }); },
            {2, 5, 1, 5, 5}},
        {"Range(0, 9) five times",
            [](Game::GameRandom& r) { return Repeat(5, [&] { return int64_t{r.Range(0, 9)}; }); },
            {7, 2, 6, 8, 4}},
        {"GameRandSeed and the state it leaves",
            [](Game::GameRandom& r) {
                // The seed is the stepped state modulo one million plus one: 1745289217 gives
                // 289217 + 1.
                const int64_t seed = r.GameRandSeed();
                return std::vector<int64_t>{seed, r.randSeed()};
            },
            {289218, 1745289217}},
        {"CreateSubRand: parent state, child state",
            [](Game::GameRandom& r) {
                // The parent steps twice and the child's state comes from the second step:
                // 1745334322 gives 334322 + 1.
                const Game::GameRandom child = r.CreateSubRand();
                return std::vector<int64_t>{r.randSeed(), child.randSeed()};
            },
            {1745334322, 334323}},
        {"Range(0, 1) can return max",
            [](Game::GameRandom& r) { return std::vector<int64_t>{r.Range(0, 1)}; },
            {1}},
        {"Range(5, 5) and Range(7, 3) return min and still step",
            [](Game::GameRandom& r) {
                const int64_t a = r.Range(5, 5);
                const int64_t b = r.Range(7, 3);
                return std::vector<int64_t>{a, b, r.randSeed()};
            },
            {5, 7, 1745334322}},
        {"static NextSeed touches no generator",
            [](Game::GameRandom& r) {
                return std::vector<int64_t>{Game::GameRandom::NextSeed(1u), r.randSeed()};
            },
            {1745289217, 1}},
    };
    for (const auto& example : table) {
        Game::GameRandom r = FromState(1);
        EXPECT_EQ(example.run(r), example.expected) << example.what;
    }
}

TEST(GameRandomTest, ZeroIsAFixedPoint)
{
    Game::GameRandom r = FromState(0);
    // Stepping 0 gives 0 again, so the offset is 0 and Range returns min every time.
    EXPECT_EQ(r.Range(10, 20), 10);
    EXPECT_EQ(r.GameRandSeed(), 1u);
    EXPECT_EQ(r.randSeed(), 0u);
}

TEST(GameRandomTest, StateIsUnsignedAndTheRemainderNeverNegative)
{
    // States at and above 2^31 would be negative as signed values.
    for (uint32_t state : {0x80000000u, 0xFFFFFFFFu, 0x9E3779B9u, 12345u}) {
        Game::GameRandom r = FromState(state);
        for (int i = 0; i < 1000; ++i) {
            // Worked out before the draw, because Range moves the generator on.
            const uint32_t next = Game::GameRandom::NextSeed(r.randSeed());
            const int v = r.Range(-3, 3);
            ASSERT_EQ(r.randSeed(), next);
            ASSERT_EQ(v, -3 + static_cast<int>(static_cast<int64_t>(next) % 7));
            ASSERT_GE(v, -3);
            ASSERT_LE(v, 3);
        }
    }
    // A range wider than 32 bits stays in bounds.
    Game::GameRandom wide = FromState(0xFFFF0000u);
    const int whole = wide.Range(INT_MIN, INT_MAX);
    // This span is 2^32, one more than 32 bits can hold, so the whole state serves as the offset
    // from INT_MIN.
    EXPECT_EQ(whole, static_cast<int>(static_cast<int64_t>(INT_MIN) + wide.randSeed()));
    const int most = wide.Range(-2000000000, 2000000000);
    EXPECT_EQ(most, static_cast<int>(-2000000000 + static_cast<int64_t>(wide.randSeed()) % 4000000001LL));
}

uint32_t StateSteppingTo(uint32_t residue)
{
    // Tries states upwards from 1. The residue must be below 1000000, or the loop never ends.
    uint32_t state = 1;
    while (Game::GameRandom::NextSeed(state) % 1000000u != residue) {
        ++state;
    }
    return state;
}

TEST(GameRandomTest, GameRandSeedCoversOneToOneMillion)
{
    Game::GameRandom top = FromState(StateSteppingTo(999999));
    // The added one lifts remainder 999999 to 1000000 and remainder 0 to 1, so a seed is never 0.
    EXPECT_EQ(top.GameRandSeed(), 1000000u);
    Game::GameRandom bottom = FromState(StateSteppingTo(0));
    EXPECT_EQ(bottom.GameRandSeed(), 1u);
}

TEST(GameRandomTest, SeedsAndSubGeneratorsRepeat)
{
    Engine::Random::InitState(99);
    for (int i = 0; i < 10000; ++i) {
        const uint32_t s = Game::GameRandom::SystemRandSeed();
        ASSERT_GE(s, 1u);
        ASSERT_LE(s, 999999u);
    }
    Game::GameRandom a = FromState(4242);
    Game::GameRandom b = FromState(4242);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(1, 100000000), b.Range(1, 100000000));
    }
    // Kept so that the parent can be put back and split a second time from the same state.
    const uint32_t parent = a.randSeed();
    const Game::GameRandom first = a.CreateSubRand();
    a.SetRandSeed(parent);
    const Game::GameRandom second = a.CreateSubRand();
    EXPECT_EQ(first.randSeed(), second.randSeed());
    EXPECT_EQ(a.randSeed(), Game::GameRandom::NextSeed(Game::GameRandom::NextSeed(parent)));

    // The child's constructor takes exactly one draw from the engine source.
    Engine::Random::InitState(1);
    (void)a.CreateSubRand();
    // Compared with the second number after the same InitState, which leaves room for one draw by
    // the child.
    const uint32_t afterChild = Engine::Random::NextUInt();
    Engine::Random::InitState(1);
    Engine::Random::NextUInt();
    EXPECT_EQ(Engine::Random::NextUInt(), afterChild);
}

} // namespace
