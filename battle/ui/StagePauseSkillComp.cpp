/*
 * Shows one skill's icon and level and keeps the skill, so that a later tap can open its hint
 * beside the cell.
 */
#include "battle/ui/StagePauseSkillComp.h"

#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "skill/skill/Skill.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(StagePauseSkillComp)
QV_REGISTER_METHODS(StagePauseSkillComp, DoHintSkill)

void StagePauseSkillComp::ShowSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    _skill = skill;
    // A null skill is still stored, which turns the tap off, but the icon and level keep what they
    // showed before.
    if (skill == nullptr) {
        return;
    }
    Utility::GameUI::SetSprite(imgIcon.get(), "SkillUI/jineng0" + std::to_string(skill->skillIcon()));
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, skill->groupLevel());
}

void StagePauseSkillComp::DoHintSkill()
{
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform());
    if (_skill == nullptr || rect == nullptr) {
        return;
    }
    MainCanvas::DoHintSkill(*_skill, MainCanvas::ConvertToWorldRect(rect));
}

} // namespace Game
