/*
 * Lets callers set up and control a tween through a shared TweenCore, without advancing it over
 * time. Setters write to the core and return the handle for chaining; the driver and Goto read
 * those fields later. Copies of a handle act on the same core, and setters on an empty handle
 * change nothing.
 */
#include "engine/tween/Tween.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease, float overshoot)
{
    if (_core) {
        _core->ease = ease;
        _core->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (_core) {
        // A count of 0 becomes 1, and any negative count becomes -1, the one value for endless.
        _core->loops = loops < 0 ? -1 : std::max(1, loops);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime)
{
    if (_core) {
        _core->unscaled = unscaledTime;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // Once the tween has started its delay is over, so a new one is ignored.
    if (_core && !_core->started) {
        _core->delay = std::max(0.0f, seconds);
        _core->delayLeft = _core->delay;
    }
    return *this;
}

Tween& Tween::SetTarget(Object* target)
{
    if (_core) {
        _core->target.Reset(target);
        // Kept apart from the reference so that the driver can tell a target that died from a
        // tween that never had one.
        _core->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback)
{
    if (_core) {
        _core->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback)
{
    if (_core) {
        _core->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback)
{
    if (_core) {
        _core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback)
{
    if (_core) {
        _core->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete)
{
    if (!_core) {
        return;
    }
    if (complete) {
        _core->Complete();
    } else {
        _core->Kill();
    }
}

void Tween::Complete()
{
    if (_core) {
        _core->Complete();
    }
}

void Tween::Pause()
{
    if (_core) {
        _core->paused = true;
    }
}

void Tween::Play()
{
    if (_core) {
        _core->paused = false;
    }
}

float Tween::Duration(bool includeLoops) const
{
    if (!_core) {
        return 0.0f;
    }
    return includeLoops ? _core->TotalDuration() : _core->LoopDuration();
}

WaitUntil Tween::WaitForCompletion() const
{
    // The wait holds the core itself, so it outlasts this handle, and the core is not reused
    // before the wait is gone.
    std::shared_ptr<TweenCore> core = _core;
    return WaitUntil{[core] { return !core || !core->active; }};
}

} // namespace Engine
