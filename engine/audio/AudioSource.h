#pragma once
// A sound source. Nothing is heard headless: a source keeps what it plays and for how long, so
// isPlaying ends by itself when the clip's length has passed (in unscaled time, times the pitch,
// as sound is not slowed by the time scale). Every start is recorded for tests and tools.
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace Engine {

class AudioSource : public Component {
    QV_COMPONENT(AudioSource, Component, "Engine.AudioSource")

public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    QV_FIELDS(clip, loop, playOnAwake, volume, pitch, mute)

    struct Record {
        std::string source;
        std::string clip;
        bool oneShot = false;
        int frame = 0;
    };

    // Starts the clip from the beginning, ending the clip it played before (one-shots go on).
    void Play();
    // Starts a clip over whatever plays (the source's own clip when none is given).
    void PlayOneShot(const AudioClip* clip = nullptr, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the current clip.
    float time() const { return _time; }

    // The latest starts of every source (up to a few hundred), oldest first (a copy).
    static std::vector<Record> history();
    static void ClearHistory();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Note(const AudioClip* c, bool oneShot);
    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    std::vector<float> _oneShotsLeft;
};

} // namespace Engine
