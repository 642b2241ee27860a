#pragma once
// Engine time. Frame times in seconds; the physics step is exactly 20 ms, kept as whole
// milliseconds and as the float 0.02f (milliseconds are never derived from the float).
#include <cstdint>

namespace Engine {

class Time {
public:
    static constexpr int kFixedDeltaMs = 20;
    static constexpr float kFixedDeltaTime = 0.02f;

    // Scaled frame time (the physics step while inside one).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedUnscaledDeltaTime() { return kFixedDeltaTime; }
    static int fixedDeltaMs() { return kFixedDeltaMs; }

    static float timeScale();
    // Negative values are taken as 0.
    static void SetTimeScale(float scale);

    // Scaled seconds since start (the step's time inside a physics step).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Real time since start: the simulated clock, or the wall clock with --realtime.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();
    static int frameCount();
    static bool inFixedTimeStep();
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // For the frame loop.
    static void BeginFrame(double unscaledDelta);
    static bool TakeFixedStep();
    static void EndFixedStep();
    static void Reset();
};

} // namespace Engine
