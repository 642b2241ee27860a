/*
 * Fills an older-style card with a skill's pictures and texts, and on a click passes that skill to
 * the picker that showed it. ShowSkill stores both, and OnClick does nothing until they are set.
 */
#include "battle/choice/older/SkillComponent.h"

#include "battle/choice/older/SkillSelect.h"
#include "framework/ui/GameUI.h"
#include "skill/skill/Skill.h"

#include <string>

QV_REGISTER_TYPE(SkillComponent)
QV_REGISTER_METHODS(SkillComponent, OnClick)

void SkillComponent::ShowSkill(const std::shared_ptr<Skill::Skill>& skill, SkillSelect* selecter)
{
    showSkill = skill;
    clickSelecter = selecter;
    // The skill must not be null here. Numbers are appended unpadded: icon 3 gives
    // "SkillUI/jineng03".
    Utility::GameUI::SetSprite(skillIcon.get(), "SkillUI/jineng0" + std::to_string(skill->skillIcon()));
    Utility::GameUI::SetSprite(skillPlayer.get(), "SkillUI/player0" + std::to_string(skill->playerTmplId));
    Utility::GameUI::SetText(skillName.get(), skill->skillName());
    Utility::GameUI::SetText(skillDesc.get(), skill->skillDescription());
}

void SkillComponent::OnClick()
{
    if (SkillSelect* selecter = clickSelecter.get(); selecter != nullptr && showSkill != nullptr) {
        selecter->OnSelectSkill(showSkill);
    }
}
