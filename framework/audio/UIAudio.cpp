/*
 * Holds at most one requested key, looks it up in Update among the key and clip pairs, and plays
 * the clip found on a single audio source.
 */
#include "framework/audio/UIAudio.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(UIAudio)

void UIAudio::Play(Engine::GameObject* obj, const std::string& key)
{
    if (UIAudio* audio = obj ? obj->GetComponent<UIAudio>() : nullptr) {
        audio->Play(key);
    }
}

void UIAudio::Awake() { _playKey.reset(); }

void UIAudio::Update()
{
    if (!_playKey) {
        return;
    }
    const auto it = std::find_if(adInfos.begin(), adInfos.end(), [&](const AudioInfo& info) { return info.key == *_playKey; });
    if (it == adInfos.end()) {
        return;
    }
    _playKey.reset();
    Engine::AudioSource* source = adSource.get();
    // Without a source set beforehand, one is created for the first sound and kept for later ones.
    if (source == nullptr) {
        source = gameObject()->AddComponent<Engine::AudioSource>();
        source->loop = false;
        source->playOnAwake = false;
        adSource.Reset(source);
    }
    source->clip = it->adClip;
    source->Play();
}

} // namespace Game
