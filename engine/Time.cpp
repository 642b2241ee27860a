/*
 * Keeps the game's clocks and hands out physics steps. BeginFrame advances the times and adds the
 * scaled delta to an accumulator; after it, TakeFixedStep takes out one step per call until too
 * little is left, and EndFixedStep closes each step. Between those two calls deltaTime and
 * timeAsDouble answer with the step's values instead of the frame's.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
struct TimeState {
    float timeScale = 1.0f;
    double unscaledDelta = 0.0;
    double scaledDelta = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    int64_t accumulatorUs = 0; // scaled time waiting for physics steps, in microseconds
    int64_t fixedTimeMs = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};
TimeState& S()
{
    static TimeState state;
    return state;
}
} // namespace

float Time::deltaTime()
{
    return S().inFixedStep ? kFixedDeltaTime : static_cast<float>(S().scaledDelta);
}
float Time::unscaledDeltaTime()
{
    return S().inFixedStep ? kFixedDeltaTime : static_cast<float>(S().unscaledDelta);
}
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble()
{
    // Counted in whole milliseconds, so no error builds up: three steps give exactly 60, read as
    // 0.06.
    return S().inFixedStep ? static_cast<double>(S().fixedTimeMs) / 1000.0 : S().time;
}
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(S().unscaledTime); }
double Time::realtimeSinceStartupAsDouble() { return S().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(static_cast<double>(S().fixedTimeMs) / 1000.0); }
int Time::frameCount() { return S().frameCount; }
bool Time::inFixedTimeStep() { return S().inFixedStep; }

void Time::BeginFrame(double unscaledDelta)
{
    TimeState& s = S();
    ++s.frameCount;
    s.unscaledDelta = std::max(0.0, unscaledDelta);
    s.unscaledTime += s.unscaledDelta;
    // The cap comes before the scale and leaves unscaledTime alone: a 0.5 s frame at scale 1 adds
    // 0.5 to unscaledTime but about 0.333 to time.
    s.scaledDelta = std::min(s.unscaledDelta, static_cast<double>(kMaximumDeltaTime)) * s.timeScale;
    s.time += s.scaledDelta;
    s.accumulatorUs += static_cast<int64_t>(std::llround(s.scaledDelta * 1e6));
}

bool Time::TakeFixedStep()
{
    TimeState& s = S();
    constexpr int64_t stepUs = static_cast<int64_t>(kFixedDeltaMs) * 1000;
    // With 45000 us stored, two calls succeed and the third gives false; the 5000 left wait for
    // the next frame.
    if (s.accumulatorUs < stepUs) {
        return false;
    }
    s.accumulatorUs -= stepUs;
    s.fixedTimeMs += kFixedDeltaMs;
    s.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() { S().inFixedStep = false; }

void Time::Reset() { S() = TimeState{}; }

} // namespace Engine
