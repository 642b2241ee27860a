/*
 * Computes where a tween or sequence stands at a given time, and ends it. Goto does all the
 * moving: it captures the start values on its first call, splits the time into a loop and a place
 * in that loop, then applies a progress or moves the parts through their own Goto. Complete and
 * Kill act only on an active core and leave it inactive. Reset prepares a finished core for its
 * next use.
 */
#include "engine/tween/TweenCore.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
void Call(const TweenCallback& f)
{
    if (f) {
        Runtime::RunGuarded("tween callback", f);
    }
}
} // namespace

float TweenCore::LoopDuration() const
{
    if (!isSequence) {
        return duration;
    }
    float end = sequenceEnd;
    for (const Part& p : parts) {
        end = std::max(end, p.start + std::max(0.0f, p.tween->TotalDuration()));
    }
    for (const Callback& c : callbacks) {
        end = std::max(end, c.at);
    }
    return end;
}

float TweenCore::TotalDuration() const { return loops < 0 ? -1.0f : LoopDuration() * static_cast<float>(loops); }

void TweenCore::Goto(float to)
{
    if (!started) {
        started = true;
        if (capture) {
            capture();
        }
        Call(onStart);
    }
    const float loopLength = LoopDuration();
    position = to;
    int loop = 0;
    float local = loopLength;
    if (loopLength > 0.0f) {
        loop = static_cast<int>(std::floor(to / loopLength));
        local = to - static_cast<float>(loop) * loopLength;
        // The very end belongs to the last loop: with 3 loops of 2 seconds, time 6 gives index 3,
        // which is set back to index 2 at its full length instead of opening a fourth loop.
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            local = loopLength;
        }
    }
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
    if (!isSequence) {
        float t = loopLength > 0.0f ? local / loopLength : 1.0f;
        if (backwards) {
            t = 1.0f - t;
        }
        float progress = EaseCurve::Evaluate(ease, t, overshoot);
        if (loopType == LoopType::Incremental) {
            // Half way through loop index 2 a linear tween gets 2.5, so each loop goes on from
            // where the one before ended.
            progress += static_cast<float>(loop);
        }
        if (apply) {
            apply(progress);
        }
        return;
    }
    const float at = backwards ? loopLength - local : local;
    for (Part& p : parts) {
        // Parts not reached yet keep their values until they start.
        if (at < p.start && !p.tween->started) {
            continue;
        }
        const float total = std::max(0.0f, p.tween->TotalDuration());
        const float partAt = std::clamp(at - p.start, 0.0f, total);
        // A part that already stands at that time is left alone: later parts may move the same values.
        if (partAt != p.tween->position) {
            p.tween->Goto(partAt);
        }
        if (partAt >= total && !p.tween->completed) {
            p.tween->completed = true;
            Call(p.tween->onComplete);
        } else if (partAt < total) {
            // Cleared when the time is back inside the part, so that its onComplete can run again
            // in a later loop.
            p.tween->completed = false;
        }
    }
    // Callbacks between the last time reached in this loop and now (all of a loop just begun).
    const float fromAt = loop == _lastLoop ? _lastAt : -1.0f;
    _lastLoop = loop;
    _lastAt = at;
    for (const Callback& c : callbacks) {
        if (c.at > fromAt && c.at <= at) {
            Call(c.callback);
        }
    }
}

void TweenCore::Complete()
{
    if (!active) {
        return;
    }
    const float total = TotalDuration();
    Goto(total >= 0.0f ? total : LoopDuration());
    completed = true;
    // Set before the closing callbacks, so Kill or Complete called from one of them returns at
    // once.
    active = false;
    EndParts();
    Call(onComplete);
    Call(onKill);
}

void TweenCore::EndParts()
{
    for (Part& p : parts) {
        p.tween->active = false;
        p.tween->EndParts();
    }
}

void TweenCore::Reset()
{
    // Cleared vectors keep their capacity, which assigning a fresh core over them could give up.
    // Clearing also lets go of the part cores, so they can be reused in turn.
    std::vector<Part> keptParts = std::move(parts);
    std::vector<Callback> keptCallbacks = std::move(callbacks);
    keptParts.clear();
    keptCallbacks.clear();
    *this = TweenCore{};
    parts = std::move(keptParts);
    callbacks = std::move(keptCallbacks);
}

void TweenCore::Kill()
{
    if (!active) {
        return;
    }
    active = false;
    EndParts();
    Call(onKill);
}

} // namespace Engine
