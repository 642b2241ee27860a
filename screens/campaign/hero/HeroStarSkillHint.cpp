/*
 * Shows the super star explanation on a press and keeps an animator flag in step with MgrHero's
 * record of whether it is still needed. MgrHero holds that state; this component only reads it in
 * Awake and after each press.
 */
#include "screens/campaign/hero/HeroStarSkillHint.h"

#include "account/MgrLang.h"
#include "framework/ui/HintString.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrHero.h"

namespace Game {

QV_REGISTER_TYPE(HeroStarSkillHint)
QV_REGISTER_METHODS(HeroStarSkillHint, DoHint)

void HeroStarSkillHint::Awake()
{
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
    _refreshPulse();
}

void HeroStarSkillHint::_refreshPulse()
{
    if (Engine::Animator* anim = _animator.get()) {
        anim->SetBool("needHint", MgrHero::getInstance()->IsNeedSuperStarHint());
    }
}

void HeroStarSkillHint::DoHint()
{
    ViewStack* stack = ViewStack::getInstance();
    const Engine::GameObject* prefab = hintStringPrefab.get();
    const Engine::RectTransform* target = hintRect.get();
    // Any missing piece skips just the hint view; the steps after this block still run.
    if (stack != nullptr && prefab != nullptr && target != nullptr) {
        stack->CreateHintView(
            [prefab](Engine::GameObject* hint) {
                Engine::GameObject* content = MainCanvas::GameInstantiate(prefab, hint->transform());
                if (auto* fill = content != nullptr ? content->GetComponent<HintString>() : nullptr) {
                    fill->Show(MgrLang::GetDesc("HeroSuperSkillHint"));
                }
                return content;
            },
            ViewStack::ConvertToWorldRect(target));
    }
    // Must come before the refresh, which reads the state back from MgrHero and would otherwise
    // set the old value again.
    MgrHero::getInstance()->SetSuperStarHinted();
    _refreshPulse();
}

} // namespace Game
