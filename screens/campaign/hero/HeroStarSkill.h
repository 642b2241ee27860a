#pragma once
// The style object of one star-skill entry: the description grown to fit, the star that opens
// the step, and a skill hint on press.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "progression/MgrHero.h"
#include "screens/campaign/hero/HeroStar.h"

#include <memory>
#include <optional>
#include <string>

namespace Skill {
class Skill;
}

namespace Game {

class HeroStarSkill : public Engine::Component {
    QV_COMPONENT(HeroStarSkill, Engine::Component, "Game.HeroStarSkill")
    QV_FIELDS(txtDesc, heroStar, hintPrefab)

public:
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<HeroStar> heroStar;
    // Carries a HintSkill.
    Engine::Ref<Engine::GameObject> hintPrefab;

    void Awake() override;

    // What the hint shows: a skill with the star that opens it, or a display-only skill.
    void SetHint(std::shared_ptr<Skill::Skill> skill, std::optional<MgrHero::HeroTemplate::VirtualSkill> vSkill,
        int openStar);
    void ShowSkill(const std::string& desc, int star);
    void OnClick();

private:
    std::shared_ptr<Skill::Skill> _skill;
    std::optional<MgrHero::HeroTemplate::VirtualSkill> _vSkill;
    int _openStar = 0;
    float _oriDescH = 0.0f;
    float _oriBgH = 0.0f;
};

} // namespace Game
