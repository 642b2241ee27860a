/*
 * Tracks whether an element can be pointed at and reports each change to the guide controller. The
 * active flag mirrors the registration: it flips together with the register or unregister call, so
 * repeated checks do not register the target twice. The check runs on enabling and then on a
 * physics timer, and disabling withdraws the target at once. For the hand, the target also
 * supplies a position and a parent, both chosen by the view level.
 */
#include "guide/GuideTarget.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "guide/GuideCtrl.h"
#include "guide/IGuideTargetCondition.h"
#include "guide/MainViewRoot.h"

namespace Game {

QV_REGISTER_TYPE(GuideTarget)

bool GuideTarget::CheckCondition(const ActiveCondition* cond) const
{
    if (cond == nullptr || !activeConditions) {
        return true;
    }
    for (const Engine::Ref<Engine::Component>& ref : *activeConditions) {
        // Elements that are gone or do not implement the interface are passed over, so they cannot
        // reject the target.
        auto* check = dynamic_cast<IGuideTargetCondition*>(ref.get());
        if (check != nullptr && !check->CheckCondition(*cond)) {
            return false;
        }
    }
    return true;
}

Engine::Vector3 GuideTarget::GetTargetPosition() const
{
    const Engine::RectTransform* target = targetComp.get();
    if (target == nullptr || guideViewLevel == Tp_ThisChild) {
        return transform()->position();
    }
    return target->position();
}

Engine::Transform* GuideTarget::GetGuideViewParent() const
{
    if (guideViewLevel == Tp_ThisChild) {
        return transform();
    }
    // With no target element set, this target's own transform stands in, and the parent level then
    // gives its parent.
    Engine::Transform* t = targetComp.get() != nullptr ? targetComp.get() : transform();
    return guideViewLevel == Tp_TargetParentChild ? t->parent() : t;
}

const Engine::RectTransform* GuideTarget::_pointed() const
{
    const Engine::RectTransform* target = targetComp.get();
    return target != nullptr ? target : dynamic_cast<const Engine::RectTransform*>(transform());
}

void GuideTarget::OnEnable()
{
    if (useLayerCheck) {
        // The layer is looked up once per enabling; the periodic checks reuse the number, so
        // moving the element to another layer takes effect at the next enabling.
        const ViewStack* stack = ViewStack::getInstance();
        _viewLayer = stack != nullptr ? stack->GetNodeViewLayer(transform()) : 0;
    }
    _check();
}

void GuideTarget::OnDisable()
{
    if (_isActive) {
        _isActive = false;
        // Asks for the existing controller, since getInstance could create a new one during
        // teardown.
        if (GuideCtrl* ctrl = GuideCtrl::existing()) {
            ctrl->UnRegisterGuideTarget(this);
        }
    }
}

void GuideTarget::FixedUpdate()
{
    _checkTime += Engine::Time::fixedDeltaTime();
    // The surplus is discarded: with steps of 0.08 s the check falls on the third step, at 0.24 s,
    // and counting restarts from 0.
    if (_checkTime > CheckInterval) {
        _checkTime = 0.0f;
        _check();
    }
}

bool GuideTarget::_isShown() const
{
    const ViewStack* stack = ViewStack::getInstance();
    const Engine::RectTransform* pointed = _pointed();
    if (stack == nullptr || pointed == nullptr || !pointed->gameObject()->activeSelf()) {
        return false;
    }
    // Layer 0 (under no layer) never counts.
    if (useLayerCheck && !stack->IsViewLayerVisible(_viewLayer)) {
        return false;
    }
    // The cheap tests come first; this one compares the element with the screen rectangle.
    if (!Utility::GameUI::CheckCompIsVisible(MainViewRoot(), pointed)) {
        return false;
    }
    if (const Engine::RectTransform* target = targetComp.get()) {
        const auto* image = target->gameObject()->GetComponent<Engine::Image>();
        // For a target element with an image the sprite decides, so an icon slot still empty is
        // not pointed at.
        return image != nullptr ? image->hasSprite() : target->gameObject()->activeSelf();
    }
    return true;
}

void GuideTarget::_check()
{
    const bool shown = _isShown();
    if (shown && !_isActive) {
        _isActive = true;
        // May create the controller, whose first evaluation then finds this target already
        // registered.
        GuideCtrl::getInstance()->RegisterGuideTarget(this);
    } else if (!shown && _isActive) {
        _isActive = false;
        if (GuideCtrl* ctrl = GuideCtrl::existing()) {
            ctrl->UnRegisterGuideTarget(this);
        }
    }
}

} // namespace Game
