/*
 * Plays baked clips by counting frames, without posing anything itself. Play picks a clip and
 * resets the frame count, and Advance turns the scaled frame time into frames for MoveFrames,
 * which raises the events passed on the way. The count keeps growing over loops, and currentFrame
 * folds it back into the clip.
 */
#include "engine/anim/AnimationInstancing.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/AnimationInstancingManager.h"

#include <cmath>

namespace Engine {

QV_REGISTER_TYPE(AnimationInstancing)

const InstancingClip* AnimationInstancing::FindClip(std::string_view n) const
{
    for (const InstancingClip& c : clips) {
        if (c.name == n) {
            return &c;
        }
    }
    return nullptr;
}

const InstancingClip* AnimationInstancing::currentClip() const
{
    // The range check covers both -1, before the first Play, and an index the clip list no longer
    // has.
    return _clip >= 0 && _clip < static_cast<int>(clips.size()) ? &clips[static_cast<size_t>(_clip)] : nullptr;
}

void AnimationInstancing::Play(std::string_view n)
{
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == n) {
            _clip = static_cast<int>(i);
            _frame = 0.0;
            _playing = true;
            return;
        }
    }
    Debug::LogWarning("Instanced animation on '" + name() + "' has no clip '" + std::string(n) + "'");
}

void AnimationInstancing::Stop() { _playing = false; }

float AnimationInstancing::currentFrame() const
{
    const InstancingClip* c = currentClip();
    if (c == nullptr) {
        return 0.0f;
    }
    if (c->loop && c->frameCount > 0) {
        // With 30 frames, a count of 65 gives frame 5; a clip that does not loop is held at 30
        // instead.
        return static_cast<float>(std::fmod(_frame, static_cast<double>(c->frameCount)));
    }
    return static_cast<float>(std::min(_frame, static_cast<double>(c->frameCount)));
}

float AnimationInstancing::remainingFrames() const
{
    const InstancingClip* c = currentClip();
    return c == nullptr ? 0.0f : static_cast<float>(c->frameCount) - currentFrame();
}

void AnimationInstancing::Awake()
{
    if (!defaultClip.empty()) {
        Play(defaultClip);
    }
}

void AnimationInstancing::OnEnable()
{
    AnimationInstancingManager::Register(this);
    DrivenList<AnimationInstancing>::Add(this);
}

void AnimationInstancing::OnDisable()
{
    AnimationInstancingManager::Unregister(this);
    DrivenList<AnimationInstancing>::Remove(this);
}

void AnimationInstancing::Advance()
{
    const InstancingClip* c = currentClip();
    if (!_playing || c == nullptr) {
        return;
    }
    // Negative multipliers count as 0, so they pause the clip rather than reverse it.
    const double rate = static_cast<double>(c->frameRate) * std::max(0.0f, speedParameter) * std::max(0.0f, playSpeed);
    MoveFrames(_frame + static_cast<double>(Time::deltaTime()) * rate);
}

// Raises the events of the frames crossed, every loop; a clip that does not loop stops at its end.
void AnimationInstancing::MoveFrames(double to)
{
    const InstancingClip* c = currentClip();
    const int clipIndex = _clip;
    const double from = _frame;
    const double count = c->frameCount;
    if (!c->loop) {
        to = std::min(to, count);
    }
    // Stored before the events are raised, so that handlers see the new frame and a restart by one
    // of them is not overwritten.
    _frame = to;
    if (count <= 0.0) {
        return;
    }
    // Goes through the loops touched: from 28 to 33 in a 30-frame clip covers [28, 30), then [0,
    // 3). The cap bounds the work of one huge step.
    for (double cycle = std::floor(from / count); cycle * count < to && cycle - std::floor(from / count) < 10000; cycle += 1.0) {
        const double a = std::max(from, cycle * count) - cycle * count;
        const double b = std::min(to, (cycle + 1.0) * count) - cycle * count;
        for (const InstancingEvent& e : c->events) {
            const double f = e.frame;
            // An event at frame 30 of a 30-frame clip lies outside the half-open range, so a clip
            // that does not loop raises it on reaching its end.
            const bool atEnd = !c->loop && f >= count && b >= count && a < count;
            if (!((f >= a && f < b) || atEnd)) {
                continue;
            }
            gameObject()->SendMessage(e.function, MessageArg::Int(e.intParameter.value_or(e.frame)));
            // A handler may destroy, disable or restart this player; the remaining events then
            // belong to a playback that is over.
            if (IsDestroyed() || !isActiveAndEnabled() || _clip != clipIndex || _frame != to) {
                return;
            }
        }
    }
    if (!c->loop && to >= count) {
        _playing = false;
    }
}

} // namespace Engine
