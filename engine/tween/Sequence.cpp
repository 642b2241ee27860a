/*
 * Builds a sequence's timeline by filling the parts, callbacks and end time in its core; playing
 * it is left to TweenCore::Goto. Append, Join and Insert choose a start time and leave the rest to
 * Adopt.
 */
#include "engine/tween/Sequence.h"

#include "engine/Log.h"

#include <algorithm>

namespace Engine {

void Sequence::Adopt(float at, const Tween& tween)
{
    const auto& part = tween.core();
    if (!_core || !part || part == _core) {
        return;
    }
    if (part->nested || part->started || !part->active) {
        Debug::LogWarning("A tween that already runs or belongs to a sequence cannot be added to another");
        return;
    }
    if (part->loops < 0) {
        part->loops = 1;
    }
    // The part's own delay shifts it inside the sequence.
    at += part->delay;
    part->delay = 0.0f;
    part->delayLeft = 0.0f;
    // The driver skips nested tweens, so from here on only the sequence moves this one.
    part->nested = true;
    _core->parts.push_back({part, at});
    // With the end at 2, a part of 1 second with two loops and a 0.5 delay starts at 2.5 and moves
    // the end to 4.5.
    _core->sequenceEnd = std::max(_core->sequenceEnd, at + std::max(0.0f, part->TotalDuration()));
}

Sequence& Sequence::Append(const Tween& tween)
{
    if (_core) {
        // Noted before Adopt moves the end, so a later Join starts together with this part.
        _core->lastPartStart = _core->sequenceEnd;
        Adopt(_core->sequenceEnd, tween);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (_core) {
        Adopt(_core->lastPartStart, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween)
{
    if (_core) {
        Adopt(std::max(0.0f, at), tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (_core) {
        _core->sequenceEnd += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback)
{
    if (_core) {
        _core->callbacks.push_back({_core->sequenceEnd, std::move(callback)});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback)
{
    if (_core) {
        // A callback past the end does not move sequenceEnd, but LoopDuration counts it.
        _core->callbacks.push_back({std::max(0.0f, at), std::move(callback)});
    }
    return *this;
}

} // namespace Engine
