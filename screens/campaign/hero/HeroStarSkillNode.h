#pragma once
// One entry of a hero's star-skill list: a display-only skill or a star-upgrade step, drawn by a
// style object picked by the step's show style, greyed until the hero reaches its star.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "progression/MgrHero.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Skill {
class Skill;
}

namespace Game {

class HeroStarSkillNode : public Engine::Component {
    QV_COMPONENT(HeroStarSkillNode, Engine::Component, "Game.HeroStarSkillNode")
    QV_FIELDS(stylePrefabs, styleGreyPrefabs, styleNode)

public:
    static constexpr const char* HighlightState = "HeroStarSkillHighLight";

    // Indexed by show style: reached steps, and steps still to reach.
    std::vector<Engine::Ref<Engine::GameObject>> stylePrefabs;
    std::vector<Engine::Ref<Engine::GameObject>> styleGreyPrefabs;
    Engine::Ref<Engine::RectTransform> styleNode;

    void Awake() override;

    void ShowSkill(const MgrHero::HeroStarUpgradeTemplate::UpgradeInfo& row, int heroStar);
    void ShowVirtualSkill(const MgrHero::HeroTemplate::VirtualSkill& vSkill, int showStyle);
    void HideSkill();
    // cbFunc runs once, when the highlight ends.
    void ShowHighlight(std::function<void()> cbFunc);

    // The step's star; 0 for a display-only skill.
    int star() const { return _star; }
    Engine::GameObject* styleObj() const { return _styleObj.get(); }

private:
    void _buildStyle(const std::string& desc, bool grey, int showStyle, int star);

    std::shared_ptr<Skill::Skill> _skill;
    std::optional<MgrHero::HeroTemplate::VirtualSkill> _vSkill;
    int _star = 0;
    Engine::Ref<Engine::GameObject> _styleObj;
    Engine::Ref<Engine::Animator> _animator;
    std::function<void()> _cbFunc;
};

} // namespace Game
