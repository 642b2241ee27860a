#pragma once
// Introduces a hero that joins the run while the battle holds: its name, title, description,
// model and voice; the next click anywhere closes it.
#include "battle/join/JoinScreen.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/ui/HeroRawImage.h"

#include <optional>
#include <vector>

namespace Game {

class NewHero : public JoinScreen {
    QV_COMPONENT(NewHero, JoinScreen, "Game.NewHero")
    QV_FIELDS(showEffect, isCanMultUse, textName, textTitle, textDesc, heroRawImage, newHeroAudio, newHeroAudioClips)

public:
    static constexpr const char* ViewName = "NewHero";

    std::optional<GameShootEffect> showEffect;
    bool isCanMultUse = false;
    Engine::Ref<Engine::Graphic> textName;
    Engine::Ref<Engine::Graphic> textTitle;
    Engine::Ref<Engine::Graphic> textDesc;
    Engine::Ref<HeroRawImage> heroRawImage;
    Engine::Ref<Engine::AudioSource> newHeroAudio;
    // The hero's voice at index hero id - 1.
    std::optional<std::vector<Engine::Ref<Engine::AudioClip>>> newHeroAudioClips;

    // Ignored while a hero is shown.
    void ShowHero(int heroId) { _show(heroId); }
    void DoClose();

    void OnTriggered() override;

private:
    bool _isOpen = false;
};

} // namespace Game
