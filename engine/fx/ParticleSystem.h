#pragma once
// A particle effect. Nothing is drawn headless: a system keeps its clock, so a system that does
// not loop stops playing by itself after startDelay + duration + startLifetime seconds (scaled,
// or unscaled with useUnscaledTime). Play and Stop act on the child systems too by default.
#include "engine/Component.h"

namespace Engine {

class ParticleSystem : public Component {
    QV_COMPONENT(ParticleSystem, Component, "Engine.ParticleSystem")

public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    // How long the last particles live after emission ends (0: the effect ends with its duration).
    float startLifetime = 0.0f;
    bool useUnscaledTime = false;
    QV_FIELDS(duration, loop, playOnAwake, startDelay, startLifetime, useUnscaledTime)

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused; }
    // Seconds since it started playing (the delay excluded), within the duration for a loop.
    float time() const;
    // Playing, or any child system playing.
    bool IsAlive(bool withChildren = true) const;
    // How long one run lasts; endless for a loop.
    float TotalDuration() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    bool _playing = false;
    bool _paused = false;
    float _elapsed = 0.0f; // delay included
};

} // namespace Engine
