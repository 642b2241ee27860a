#pragma once
// One card of a skill choice: the skill's icon and name, appearing after a delay of unscaled
// time; a click hands the skill to the choice that showed it.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Skill {
class Skill;
}

namespace Game {

class SkillSelect;

class SkillSelectNode : public Engine::Component {
    QV_COMPONENT(SkillSelectNode, Engine::Component, "Game.SkillSelectNode")
    QV_FIELDS(skillName, skillIcon)

public:
    Engine::Ref<Engine::Graphic> skillName;
    Engine::Ref<Engine::Image> skillIcon;
    std::shared_ptr<Skill::Skill> showSkill;
    // Absent on a display-only card.
    Engine::Ref<SkillSelect> clickSelecter;
    // Seconds; negative when no appearance is pending.
    float delayShowTime = -1.0f;

    // Shows at once, display only.
    void ShowSkill(const std::shared_ptr<Skill::Skill>& skill);
    // Appears after delayTime seconds of unscaled time; clicks go to selecter.
    void ShowSkill(const std::shared_ptr<Skill::Skill>& skill, SkillSelect* selecter, float delayTime);
    void HideSkill();
    void OnClick();
    void DoHintSkill();

    void Awake() override;
    void Update() override;

    bool isAppearPending() const { return _animatorPending; }

private:
    void _setAlpha(float alpha);

    Engine::Ref<Engine::Animator> _animator;
    bool _animatorPending = false;
};

} // namespace Game
