/*
 * Declares the card that the picker fills through ShowSkill and that reports back through OnClick,
 * keeping the shown skill and its picker between the two calls.
 */
#pragma once
// One card of the older skill picker.
#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Skill {
class Skill;
}
// Declared only, since the picker's header includes this one; including it back would make a
// cycle.
class SkillSelect;

class SkillComponent : public Engine::Component {
    QV_COMPONENT(SkillComponent, Engine::Component, "SkillComponent")
    QV_FIELDS(skillName, skillIcon, skillPlayer, skillDesc)

public:
    Engine::Ref<Engine::Graphic> skillName;
    Engine::Ref<Engine::Image> skillIcon;
    // The hero's icon.
    Engine::Ref<Engine::Image> skillPlayer;
    Engine::Ref<Engine::Graphic> skillDesc;
    std::shared_ptr<Skill::Skill> showSkill;
    Engine::Ref<SkillSelect> clickSelecter;

    void ShowSkill(const std::shared_ptr<Skill::Skill>& skill, SkillSelect* selecter);
    void OnClick();
};
