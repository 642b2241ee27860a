#pragma once
// The popup that presents a newly unlocked hero; the next touch closes it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/ui/HeroRawImage.h"

#include <optional>
#include <vector>

namespace Game {

class NewHeroUnlock : public Engine::Component {
    QV_COMPONENT(NewHeroUnlock, Engine::Component, "Game.NewHeroUnlock")
    QV_FIELDS(showEffect, textName, textTitle, textDesc, heroRawImage, newHeroAudio, newHeroAudioClips)

public:
    static constexpr const char* ViewName = "NewHeroUnlock";

    std::optional<GameShootEffect> showEffect;
    Engine::Ref<Engine::Graphic> textName;
    Engine::Ref<Engine::Graphic> textTitle;
    Engine::Ref<Engine::Graphic> textDesc;
    Engine::Ref<HeroRawImage> heroRawImage;
    Engine::Ref<Engine::AudioSource> newHeroAudio;
    // Indexed by hero id - 1; may be short or have gaps.
    std::vector<Engine::Ref<Engine::AudioClip>> newHeroAudioClips;

    static NewHeroUnlock* DoShow(const Engine::GameObject* prefab, int heroId);
    void DoClose();

    int heroId() const { return _heroId; }

private:
    void _show(int heroId);

    int _heroId = 0;
};

} // namespace Game
