#pragma once
// The one persistent music player: it always plays the declared music of highest priority
// (the first declared among equals), keeps a music that goes on playing without restarting it,
// and falls silent when nothing is declared.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/SingletonBehaviourGlobal.h"

#include <memory>
#include <vector>

namespace Game {

class MgrMusic : public Utility::SingletonBehaviourGlobal<MgrMusic> {
    QV_COMPONENT(MgrMusic, Utility::SingletonBehaviourGlobal<MgrMusic>, "Game.MgrMusic")

public:
    struct MusicInfo {
        Engine::Ref<Engine::AudioClip> clip;
        // Higher wins.
        int priority = 0;
        QV_JSON(MusicInfo, clip, priority)
    };
    using MusicPtr = std::shared_ptr<const MusicInfo>;

    void AddMusic(MusicPtr info);
    // The entry added with that same pointer.
    void RemoveMusic(const MusicPtr& info);

    // The player when it exists; never creates it (for callers going away).
    static MgrMusic* Existing() { return _live.get(); }

    Engine::AudioClip* currentClip() const;
    bool isPlaying() const;

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::AudioSource> _audio;
    std::vector<MusicPtr> _adInfoList;
    bool _isDirty = false;

    static inline Engine::Ref<MgrMusic> _live;
};

} // namespace Game
