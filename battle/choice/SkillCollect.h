#pragma once
// A single skill drawn by weight from an offer list and granted at once; the screen only shows
// what was won, and closing it is an acknowledgement.
#include "battle/choice/SkillConfigLoader.h"
#include "battle/choice/SkillSelectNode.h"
#include "battle/choice/ChoiceScreen.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/ui/HeroRawImage.h"

#include <optional>
#include <string>

namespace Game {

class SkillCollect : public ChoiceScreen {
    QV_COMPONENT(SkillCollect, ChoiceScreen, "Game.SkillCollect")
    QV_FIELDS(skillRandomConfigPath, skillComp, isCanMultUse, selectAudio, title, heroRawImage, showEffect)

public:
    static constexpr const char* ViewName = "SkillCollect";

    std::string skillRandomConfigPath;
    Engine::Ref<SkillSelectNode> skillComp;
    bool isCanMultUse = false;
    Engine::Ref<Engine::AudioSource> selectAudio;
    Engine::Ref<Engine::Graphic> title;
    Engine::Ref<HeroRawImage> heroRawImage;
    std::optional<GameShootEffect> showEffect;
    // The drawn skill's hero.
    int skillPlayerId = -1;
    std::optional<SkillConfigLoader::SkillRandomInfo> skillResult;

    void DoClose();
    void OnTriggered() override;
};

} // namespace Game
