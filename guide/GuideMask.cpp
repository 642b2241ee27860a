/*
 * Darkens the screen around a rectangle by sizing four panels, one from each edge. The static
 * entry creates the mask from its prefab on first need, reuses the living instance afterwards and
 * destroys it when there is nothing to keep clear. From then on the instance follows its rectangle
 * by itself on a timer, and removes itself if that rectangle is destroyed.
 */
#include "guide/GuideMask.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/ViewStack.h"
#include "guide/GuideTarget.h"
#include "guide/MainViewRoot.h"

namespace Game {

QV_REGISTER_TYPE(GuideMask)

namespace {

void SetPanel(Engine::Image* panel, Engine::RectTransform::Axis axis, float size)
{
    auto* rect = panel != nullptr ? dynamic_cast<Engine::RectTransform*>(panel->transform()) : nullptr;
    if (rect != nullptr) {
        rect->SetSizeWithCurrentAnchors(axis, size);
    }
}

} // namespace

void GuideMask::ShowGuideMask(const GuideTarget* target)
{
    // A missing target and a target without a mask rectangle end the same way: the present mask,
    // if there is one, is destroyed.
    Engine::RectTransform* maskComp = target != nullptr ? target->maskComp.get() : nullptr;
    GuideMask* mask = getInstance();
    if (maskComp == nullptr) {
        if (mask != nullptr) {
            Engine::Destroy(mask->gameObject());
        }
        return;
    }
    if (mask == nullptr) {
        const ViewStack* stack = ViewStack::getInstance();
        Engine::RectTransform* main = stack != nullptr ? stack->mainView.get() : nullptr;
        const Engine::GameObject* prefab = Engine::Resources::LoadTemplate(GuideMaskPath);
        if (prefab == nullptr || main == nullptr) {
            Engine::Debug::LogError(std::string("guide mask missing: ") + GuideMaskPath);
            return;
        }
        // Placed under the parent of the main view, the same rectangle the panels are measured
        // against.
        Engine::GameObject* made = Engine::Instantiate(prefab, main->parent());
        made->SetName(prefab->name());
        mask = made->GetComponent<GuideMask>();
        if (mask == nullptr) {
            Engine::Debug::LogError(std::string("guide mask has no GuideMask: ") + GuideMaskPath);
            return;
        }
    }
    mask->ShowMask(maskComp);
}

void GuideMask::ShowMask(Engine::RectTransform* maskTarget)
{
    _maskTarget.Reset(maskTarget);
    // Sizes the panels at once, so a new rectangle does not wait for the next tick.
    _updatePanels();
}

void GuideMask::Update()
{
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick <= 0.0f) {
        _timeTick = UpdateInterval;
        _updatePanels();
    }
}

void GuideMask::_updatePanels()
{
    const Engine::RectTransform* target = _maskTarget.get();
    // The reference reads null once the element is destroyed; without this exit the panels would
    // stay around an empty spot.
    if (target == nullptr) {
        Engine::Destroy(gameObject());
        return;
    }
    const Engine::RectTransform* root = MainViewRoot();
    if (root == nullptr) {
        return;
    }
    const Engine::Vector2 size = root->size();
    const float w = size.x / 2.0f;
    const float h = size.y / 2.0f;
    const Engine::RectBounds b = Engine::RectTransformUtility::CalculateRelativeRectTransformBounds(root, target);
    using Axis = Engine::RectTransform::Axis;
    // The sums take the bounds as measured from the root's centre. With a root 1000 wide and a
    // target from x -100 to 200, w is 500, the left panel gets 400 and the right one 300, which
    // leaves the 300 of the target clear.
    SetPanel(maskLeft.get(), Axis::Horizontal, b.min().x + w);
    SetPanel(maskRight.get(), Axis::Horizontal, w - b.max().x);
    SetPanel(maskTop.get(), Axis::Vertical, h - b.max().y);
    SetPanel(maskBottom.get(), Axis::Vertical, b.min().y + h);
}

} // namespace Game
