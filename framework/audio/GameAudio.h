#pragma once
// Plays one clip once, when code asks or at every occurrence of an animation event. Without a
// source of its own, each sound gets a temporary player object that goes when the sound ends.
#include "engine/GameObject.h"
#include "engine/Component.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"

#include <string>

namespace Utility {

class GameAudio : public Engine::Component {
    QV_COMPONENT(GameAudio, Engine::Component, "Utility.GameAudio")

public:
    // The temporary player of a sound without a source.
    class AudioPlayer : public Engine::Component {
        QV_COMPONENT(AudioPlayer, Engine::Component, "Utility.GameAudio.AudioPlayer")

    public:
        static constexpr const char* ObjectName = "GameAudioPlayer";

        void Play(Engine::AudioClip* clip);
        void Awake() override;
        void Update() override;

    private:
        Engine::Ref<Engine::AudioSource> _adSource;
        bool _started = false;
    };

    Engine::Ref<Engine::AudioSource> adSource;
    Engine::Ref<Engine::AudioClip> adClip;
    Engine::Ref<Engine::Animator> animator;
    std::string eventName;
    QV_FIELDS(adSource, adClip, animator, eventName)

    void Awake() override;
    void PlayOneShot();
};

} // namespace Utility
