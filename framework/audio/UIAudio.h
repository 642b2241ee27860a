#pragma once
// Interface sounds chosen by a key ("OnClick", "OnSucc"): a request plays in the next frame, the
// last key of a frame wins, and a new sound ends the one before.
#include "engine/GameObject.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/audio/AudioSource.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class UIAudio : public Engine::Component {
    QV_COMPONENT(UIAudio, Engine::Component, "Game.UIAudio")

public:
    struct AudioInfo {
        std::string key;
        Engine::Ref<Engine::AudioClip> adClip;
        QV_JSON(AudioInfo, key, adClip)
    };

    Engine::Ref<Engine::AudioSource> adSource;
    std::vector<AudioInfo> adInfos;
    QV_FIELDS(adSource, adInfos)

    void Play(const std::string& key) { _playKey = key; }
    // Nothing when the object has no interface sounds.
    static void Play(Engine::GameObject* obj, const std::string& key);

    void Awake() override;
    void Update() override;

private:
    std::optional<std::string> _playKey;
};

} // namespace Game
