#pragma once
// A handle to a running tween (or sequence). Settings chain: SetEase, SetLoops, SetUpdate
// (unscaled time), SetDelay, OnComplete, OnUpdate, OnKill. A tween starts on the next frame
// update after it was made, reading its start values then; it advances after every Update.
// It can be awaited from a routine or an asynchronous sequence (`co_await tween;`): the wait
// ends when the tween completes, is killed, or dies with its target.
#include "engine/Wait.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace Engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshoot = EaseCurve::kDefaultOvershoot);
    // loops -1 is endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: counts unscaled time and goes on while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetDelay(float seconds);
    // The tween dies with this object (tweens made on a transform or widget already have it).
    Tween& SetTarget(Object* target);
    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);

    // Stops where it is (or, with complete, jumps to its end and completes first).
    void Kill(bool complete = false);
    // Jumps to the end, runs the completion callbacks and ends.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const { return _core && _core->active; }
    bool IsComplete() const { return _core && _core->completed; }
    bool IsPlaying() const { return IsActive() && !_core->paused; }
    // -1 for endless loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return _core ? _core->elapsed : 0.0f; }
    explicit operator bool() const { return _core != nullptr; }

    WaitUntil WaitForCompletion() const;
    operator WaitUntil() const { return WaitForCompletion(); }

    const std::shared_ptr<TweenCore>& core() const { return _core; }

protected:
    std::shared_ptr<TweenCore> _core;
};

} // namespace Engine
