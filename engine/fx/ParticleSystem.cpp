/*
 * Tracks the play state and elapsed time of an effect without simulating particles. Play, Stop and
 * Pause set the flags on one system or, through ForTree, on those found in the object's tree, and
 * Update then advances each system by itself until its total duration has passed.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cmath>
#include <limits>

namespace Engine {

QV_REGISTER_TYPE(ParticleSystem)

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f)
{
    if (!withChildren) {
        f(*this);
        return;
    }
    // Effects start and stop in battle frames: the list's storage is kept (the steps below only
    // set flags, so nothing comes back in here while it is used).
    static std::vector<ParticleSystem*> all = [] {
        std::vector<ParticleSystem*> list;
        list.reserve(64); // a working size: an effect's tree seldom holds more
        return list;
    }();
    all.clear();
    gameObject()->GetComponentsInChildren(all, false);
    for (ParticleSystem* p : all) {
        f(*p);
    }
    // Leaves no pointers behind to systems that may be destroyed before the next call.
    all.clear();
}

void ParticleSystem::Play(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& p) {
        // A paused system resumes and a running one keeps its time; only a stopped one starts
        // again at 0.
        if (!p._paused) {
            p._elapsed = p._playing ? p._elapsed : 0.0f;
        }
        p._playing = true;
        p._paused = false;
    });
}

void ParticleSystem::Stop(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& p) {
        p._playing = false;
        p._paused = false;
        p._elapsed = 0.0f;
    });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p._playing) {
            p._paused = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    // The step is empty: flags and time stay as they are, so a playing effect goes on.
    ForTree(withChildren, [](ParticleSystem&) {});
}

float ParticleSystem::TotalDuration() const
{
    // The last particle may start at the end of the duration and live on: 0.5 + 2 + 1 gives 3.5
    // seconds. Infinity keeps the end test in Update from ever passing for a loop.
    return loop ? std::numeric_limits<float>::infinity() : startDelay + duration + startLifetime;
}

float ParticleSystem::time() const
{
    const float t = std::max(0.0f, _elapsed - startDelay);
    // With a delay of 0.5 and a duration of 2, an elapsed 3.25 gives 0.75 when looping and 2
    // otherwise. The duration test keeps fmod from a zero divisor, which would give NaN.
    return loop && duration > 0.0f ? std::fmod(t, duration) : std::min(t, duration);
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (isPlaying()) {
        return true;
    }
    if (!withChildren) {
        return false;
    }
    std::vector<ParticleSystem*> all;
    gameObject()->GetComponentsInChildren(all, false);
    for (const ParticleSystem* p : all) {
        if (p->isPlaying()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::OnEnable()
{
    if (playOnAwake) {
        _playing = true;
        _paused = false;
        _elapsed = 0.0f;
    }
}

void ParticleSystem::OnDisable()
{
    // _elapsed can stay as it is, since both Play and OnEnable set it to 0 when they start a
    // stopped system.
    _playing = false;
    _paused = false;
}

void ParticleSystem::Update()
{
    if (!_playing || _paused) {
        return;
    }
    _elapsed += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (_elapsed >= TotalDuration()) {
        _playing = false;
        _elapsed = 0.0f;
    }
}

} // namespace Engine
