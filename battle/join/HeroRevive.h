#pragma once
// Shows a fallen hero coming back: its name and model with a few of its skills drawn from an
// offer list, as cards without a choice. Nothing is picked or granted here.
#include "battle/choice/SkillSelectNode.h"
#include "battle/join/JoinScreen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/ui/HeroRawImage.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class HeroRevive : public JoinScreen {
    QV_COMPONENT(HeroRevive, JoinScreen, "Game.HeroRevive")
    QV_FIELDS(skillRandomConfigPath, skillComps, title, heroRawImage, showEffect, isCanMultUse)

public:
    static constexpr const char* ViewName = "HeroRevive";

    std::string skillRandomConfigPath;
    // Display only.
    std::vector<Engine::Ref<SkillSelectNode>> skillComps;
    Engine::Ref<Engine::Graphic> title;
    Engine::Ref<HeroRawImage> heroRawImage;
    std::optional<GameShootEffect> showEffect;
    bool isCanMultUse = false;

    // Ignored while a hero is shown.
    void ShowHeroRevive(int heroId) { _show(heroId); }
    // The close button.
    void DoClose();

    void OnTriggered() override;

private:
    void _drawSkills();

    bool _isOpen = false;
};

} // namespace Game
