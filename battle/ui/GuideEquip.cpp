/*
 * Shows a picked-up item's name on a banner and lets the banner's own animation end it. Awake ties
 * the "DoEnd" event to hiding the child, and DoGuideEquip activates that child, fills in the text
 * and restarts the animation. A new pickup during a running banner replaces it rather than
 * queuing.
 */
#include "battle/ui/GuideEquip.h"

#include "engine/GameObject.h"
#include "framework/runtime/GameCustomEvent.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrEquip.h"

namespace Game {

QV_REGISTER_TYPE(GuideEquip)

void GuideEquip::Awake()
{
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
    Engine::Animator* anim = _animator.get();
    if (anim != nullptr) {
        Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(anim->gameObject());
        // The callback holds a reference instead of this, so an event arriving after the banner is
        // gone does nothing.
        const Engine::Ref<GuideEquip> self(this);
        relay->RegisterEvent("DoEnd", [self] {
            if (GuideEquip* guide = self.get()) {
                guide->_setShown(false);
            }
        });
        // Every banner ends with it, not only the first.
        relay->SetEventTriggerLimit("DoEnd", 0);
    }
    _setShown(false);
}

void GuideEquip::_setShown(bool shown)
{
    Engine::Animator* anim = _animator.get();
    // The banner is a child, so the singleton stays findable while it is hidden.
    if (anim != nullptr && anim->gameObject() != gameObject()) {
        anim->gameObject()->SetActive(shown);
    }
}

void GuideEquip::DoGuideEquip(int eqTmplId, int eqQuality)
{
    MgrEquip& equips = *MgrEquip::getInstance();
    const MgrEquip::EquipTemplate* tmpl = equips.GetEquipTemplate(eqTmplId);
    if (tmpl == nullptr) {
        return;
    }
    _setShown(true);
    Utility::GameUI::SetText(txtName.get(), tmpl->name);
    if (Engine::Graphic* txt = txtName.get()) {
        // An unknown quality still shows the name, in whatever colour the text had before.
        if (const MgrEquip::EquipQualityTemplate* quality = equips.GetEquipQualityTemplate(eqQuality)) {
            txt->color = quality->color;
        }
    }
    if (Engine::Animator* anim = _animator.get()) {
        // Starts from time 0 even when the state is already playing; the zero-length update
        // applies the first pose now, so no frame of the previous run is seen.
        anim->Play(ShowState, 0, 0.0f);
        anim->Update(0.0f);
    }
}

void GuideEquip::ShowIfPresent(int eqTmplId, int eqQuality)
{
    if (GuideEquip* banner = getInstance()) {
        banner->DoGuideEquip(eqTmplId, eqQuality);
    }
}

} // namespace Game
