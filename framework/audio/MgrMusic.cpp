/*
 * Keeps a list of declared music entries and lets one looping audio source follow it. Adding or
 * removing an entry only sets a dirty flag; the next Update does the choosing, so several changes
 * in between lead to a single switch. Awake has to run first, because it creates the source that
 * Update drives.
 */
#include "framework/audio/MgrMusic.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(MgrMusic)

void MgrMusic::Awake()
{
    _live.Reset(this);
    Engine::AudioSource* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->loop = true;
    source->playOnAwake = false;
    _audio.Reset(source);
}

void MgrMusic::AddMusic(MusicPtr info)
{
    if (!info) {
        return;
    }
    _adInfoList.push_back(std::move(info));
    _isDirty = true;
}

void MgrMusic::RemoveMusic(const MusicPtr& info)
{
    // Compares pointers, not contents, so two entries with the same clip and priority stay
    // separate.
    const auto it = std::find(_adInfoList.begin(), _adInfoList.end(), info);
    if (it != _adInfoList.end()) {
        _adInfoList.erase(it);
    }
    _isDirty = true;
}

Engine::AudioClip* MgrMusic::currentClip() const
{
    const Engine::AudioSource* source = _audio.get();
    return source ? source->clip.get() : nullptr;
}

bool MgrMusic::isPlaying() const
{
    const Engine::AudioSource* source = _audio.get();
    return source != nullptr && source->isPlaying();
}

void MgrMusic::Update()
{
    if (!_isDirty) {
        return;
    }
    _isDirty = false;
    Engine::AudioSource* source = _audio.get();
    if (source == nullptr) {
        return;
    }
    const MusicInfo* chosen = nullptr;
    for (const MusicPtr& info : _adInfoList) {
        // Strictly greater keeps the earlier entry on a tie: priorities 1, 3, 3 choose the second
        // entry.
        if (chosen == nullptr || info->priority > chosen->priority) {
            chosen = info.get();
        }
    }
    if (chosen == nullptr) {
        if (source->clip) {
            Engine::Debug::Log("MgrMusic silent");
        }
        source->Stop();
        source->clip = nullptr;
        return;
    }
    // Equal clips count as the same music even when they come from different entries.
    if (source->clip.get() == chosen->clip.get()) {
        return;
    }
    source->clip = chosen->clip;
    source->Play();
    const Engine::AudioClip* clip = chosen->clip.get();
    Engine::Debug::Log("MgrMusic play " + (clip ? clip->name() : std::string("(none)")) + " priority " +
        std::to_string(chosen->priority));
}

} // namespace Game
