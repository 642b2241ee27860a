#pragma once
// The running state of one tween or sequence, shared by its handles and the tween driver.
#include "engine/InplaceFunction.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

// Tweens are made in battle frames: their callables live inside the core, off the heap.
using TweenCallback = InplaceFunction<void(), 96>;

struct TweenCore {
    // Set up.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = EaseCurve::kDefault;
    float overshoot = EaseCurve::kDefaultOvershoot;
    bool unscaled = false;
    bool hasTarget = false;
    Ref<Object> target;
    // Reads the start values, the first time the tween runs.
    TweenCallback capture;
    // Sets the values for a progress (0..1 within a loop; beyond for incremental loops and overshooting eases).
    InplaceFunction<void(float), 96> apply;
    TweenCallback onStart, onUpdate, onComplete, onKill;
    // The start values capture reads and apply uses, kept here so that neither needs storage of its own.
    alignas(16) std::array<float, 8> from{};

    // A sequence's parts.
    struct Part {
        std::shared_ptr<TweenCore> tween;
        float start = 0.0f;
    };
    struct Callback {
        float at = 0.0f;
        TweenCallback callback;
    };
    bool isSequence = false;
    std::vector<Part> parts;
    std::vector<Callback> callbacks;
    float sequenceEnd = 0.0f; // where the next appended part starts
    float lastPartStart = 0.0f;

    // Running state.
    bool active = true;
    bool completed = false;
    bool started = false;
    bool paused = false;
    bool nested = false;
    float elapsed = 0.0f;
    float delayLeft = 0.0f;
    float position = -1.0f; // last position set, loops included (-1 before the first)

    float LoopDuration() const;
    // -1 for endless loops.
    float TotalDuration() const;
    // Sets every value for a position in the tween's time, loops included.
    void Goto(float to);
    void Complete();
    void Kill();
    // Back to a fresh core for reuse: callbacks, parts and targets dropped, storage kept.
    void Reset();

private:
    void EndParts();
    int _lastLoop = -1;
    float _lastAt = -1.0f;
};

} // namespace Engine
