/*
 * Drives one skill card between hidden, waiting and shown. The display overload of ShowSkill fills
 * the card at once; the other adds a receiver for clicks and a delay that Update counts down
 * before it starts the appear animation. _animatorPending is the switch between them: Update does
 * nothing while it is false.
 */
#include "battle/choice/SkillSelectNode.h"

#include "battle/choice/SkillComp.h"
#include "battle/choice/SkillSelect.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MainCanvas.h"
#include "skill/skill/Skill.h"

namespace Game {

QV_REGISTER_TYPE(SkillSelectNode)
QV_REGISTER_METHODS(SkillSelectNode, OnClick, DoHintSkill)

void SkillSelectNode::Awake() { _animator = GetComponent<Engine::Animator>(); }

void SkillSelectNode::_setAlpha(float alpha)
{
    if (Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>()) {
        group->alpha = alpha;
    }
}

void SkillSelectNode::ShowSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    showSkill = skill;
    delayShowTime = -1.0f;
    _animatorPending = false;
    _setAlpha(1.0f);
    SkillComp::ShowSkillDisplay(*skill, skillIcon.get(), skillName.get());
}

void SkillSelectNode::ShowSkill(const std::shared_ptr<Skill::Skill>& skill, SkillSelect* selecter, float delayTime)
{
    // Has to come first, as it resets delayShowTime to -1 and clears the pending flag that are set
    // below.
    ShowSkill(skill);
    clickSelecter = selecter;
    delayShowTime = delayTime;
    if (_animator.get() != nullptr) {
        _animatorPending = true;
    } else {
        _setAlpha(1.0f);
    }
}

void SkillSelectNode::Update()
{
    if (!_animatorPending) {
        return;
    }
    delayShowTime -= Engine::Time::unscaledDeltaTime();
    // A delay of 0.25 with frames of 0.1 starts the animation on the third Update; a zero delay
    // starts it on the next one.
    if (delayShowTime <= 0.0f) {
        _animatorPending = false;
        if (Engine::Animator* animator = _animator.get()) {
            animator->Play("SkillSelectNodeAppear", 0, 0.0f);
        }
    }
}

void SkillSelectNode::HideSkill()
{
    // Without this, a countdown still running would play the appear animation on a hidden card.
    _animatorPending = false;
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play("Empty", 0, 0.0f);
    }
    _setAlpha(0.0f);
}

void SkillSelectNode::OnClick()
{
    SkillSelect* selecter = clickSelecter.get();
    if (selecter != nullptr && showSkill != nullptr) {
        selecter->OnSelectSkill(showSkill);
    }
}

void SkillSelectNode::DoHintSkill()
{
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform());
    if (showSkill != nullptr && rect != nullptr) {
        MainCanvas::DoHintSkill(*showSkill, MainCanvas::ConvertToWorldRect(rect));
    }
}

} // namespace Game
