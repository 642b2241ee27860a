/*
 * Fills a banner with a skill's name and description and plays its entry animation from the start.
 * The banner is hidden through the alpha of its canvas group, so its object stays active and a
 * call while it is up simply restarts it.
 */
#include "battle/ui/GuideSkill.h"

#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "skill/skill/Skill.h"

namespace Game {

QV_REGISTER_TYPE(GuideSkill)

void GuideSkill::Awake()
{
    _showCtrl = GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = _showCtrl.get()) {
        group->alpha = 0.0f;
    }
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
}

void GuideSkill::DoGuideSkill(const std::string& skillName, const std::string& skillDesc, float showSpeed)
{
    Utility::GameUI::SetText(textName.get(), skillName);
    Utility::GameUI::SetText(textDesc.get(), skillDesc);
    if (Engine::CanvasGroup* group = _showCtrl.get()) {
        group->alpha = 1.0f;
    }
    if (Engine::Animator* anim = _animator.get()) {
        anim->Play(ShowState, 0, 0.0f);
        anim->Update(0.0f);
        anim->SetFloat("ShowSpeed", showSpeed);
    }
}

void GuideSkill::DoGuideSkill(const Skill::Skill& skill)
{
    DoGuideSkill(skill.skillName(), skill.skillDescription(), 1.0f);
}

void GuideSkill::ShowIfPresent(const std::shared_ptr<Skill::Skill>& skill)
{
    GuideSkill* banner = getInstance();
    // Does nothing without a banner or with a null skill, so callers need not check either.
    if (banner != nullptr && skill != nullptr) {
        banner->DoGuideSkill(*skill);
    }
}

} // namespace Game
