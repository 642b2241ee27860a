#pragma once
// Shows the skill a super gene object handed over when it opened, and grants it once the player
// pays its price. The screen stays in the scene after closing.
#include "battle/choice/SkillConfigLoader.h"
#include "battle/choice/SkillSelectNode.h"
#include "battle/choice/StageRandCost.h"
#include "battle/choice/ChoiceScreen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "framework/core/RuntimeValue.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/ui/HeroRawImage.h"

#include <optional>
#include <vector>

namespace Game {

class SkillJYYJCollect : public ChoiceScreen {
    QV_COMPONENT(SkillJYYJCollect, ChoiceScreen, "Game.SkillJYYJCollect")
    QV_FIELDS(skillComp, titles, heroRawImage, showEffect, randCost)

public:
    static constexpr const char* ViewName = "SkillJYYJCollect";

    Engine::Ref<SkillSelectNode> skillComp;
    std::vector<Engine::Ref<Engine::Graphic>> titles;
    Engine::Ref<HeroRawImage> heroRawImage;
    std::optional<GameShootEffect> showEffect;
    Engine::Ref<StageRandCost> randCost;

    // Set by the last super gene object that opened.
    static inline Utility::RuntimeValue<std::optional<SkillConfigLoader::SkillRandomInfo>> showSkill;
    // The diamond price that object recorded; the price itself comes from randCost.
    static inline Utility::RuntimeValue<int> diamondCost;

    std::optional<SkillConfigLoader::SkillRandomInfo> skillResult;

    void DoClose();
    void OnTriggered() override;

private:
    // The price's success.
    void _doTaken();
};

} // namespace Game
