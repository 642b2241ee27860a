/*
 * Keeps a skill and writes its icon and name to the display.
 */
#include "battle/choice/SkillComp.h"

#include "framework/ui/GameUI.h"
#include "skill/skill/Skill.h"

namespace Game {

QV_REGISTER_TYPE(SkillComp)

void SkillComp::ShowSkillDisplay(const Skill::Skill& skill, Engine::Image* icon, Engine::Graphic* name)
{
    // Icon number 12 gives "SkillUI/jineng012".
    Utility::GameUI::SetSprite(icon, "SkillUI/jineng0" + std::to_string(skill.skillIcon()));
    Utility::GameUI::SetText(name, skill.skillName());
}

void SkillComp::ShowSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    showSkill = skill;
    // A null skill is stored too, but the previous icon and name stay.
    if (skill != nullptr) {
        ShowSkillDisplay(*skill, skillIcon.get(), skillName.get());
    }
}

} // namespace Game
