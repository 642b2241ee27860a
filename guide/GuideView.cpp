#include "guide/GuideView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "guide/GuideCtrl.h"
#include "guide/GuideMask.h"

namespace Game {

QV_REGISTER_TYPE(GuideView)

namespace {

std::string PathOf(const Engine::Transform* t)
{
    std::string path = t->gameObject()->name();
    for (const Engine::Transform* p = t->parent(); p != nullptr; p = p->parent()) {
        path = p->gameObject()->name() + "/" + path;
    }
    return path;
}

} // namespace

void GuideView::ShowGuide(const MgrGuide::GuideTemplate& guideTmpl)
{
    const GuideCtrl* ctrl = GuideCtrl::existing();
    const GuideTarget::ActiveCondition* cond = guideTmpl.targetActiveCondition ? &*guideTmpl.targetActiveCondition : nullptr;
    GuideTarget* best = ctrl != nullptr ? ctrl->GetGuideTarget(0, cond) : nullptr;
    if (ctrl != nullptr && guideTmpl.targetKeys) {
        for (const int32_t key : *guideTmpl.targetKeys) {
            GuideTarget* c = ctrl->GetGuideTarget(key, cond);
            // Ties keep the earlier.
            if (c != nullptr && (best == nullptr || c->priority > best->priority)) {
                best = c;
            }
        }
    }
    // A key-0 target no target of the guide beats hides the hand.
    if (best != nullptr && best->targetKeyId == 0) {
        best = nullptr;
    }
    // Each change of what the hand shows is logged once, so that a run can be followed step by step.
    if (guideTmpl.id != _loggedGuideId || best != _loggedTarget.get() || (best == nullptr) != _loggedNone) {
        _loggedGuideId = guideTmpl.id;
        _loggedTarget.Reset(best);
        _loggedNone = best == nullptr;
        Engine::Debug::Log("GuideView guide " + std::to_string(guideTmpl.id) +
            (best != nullptr ? " points at " + PathOf(best->transform()) : std::string(" has no target")));
    }
    _guideShowTarget.Reset(best);
    GuideMask::ShowGuideMask(best);
    if (Engine::RectTransform* hand = ndTarget.get()) {
        hand->gameObject()->SetActive(best != nullptr);
    }
    _place();
}

void GuideView::Update() { _place(); }

void GuideView::_place()
{
    const GuideTarget* target = _guideShowTarget.get();
    if (target == nullptr) {
        return;
    }
    transform()->SetPosition(target->GetTargetPosition());
    if (Engine::RectTransform* hand = ndTarget.get()) {
        if (!_handOffset) {
            _handOffset = hand->anchoredPosition();
        }
        // Above the turning line the hand points down at the target, so it sits above it: the
        // half turn moves its offset to the other side too.
        const bool above = target->transform()->position().y > 0.0f;
        hand->SetLocalRotation(above ? Engine::Math::Euler(0.0f, 0.0f, 180.0f) : Engine::Math::Identity());
        hand->SetAnchoredPosition(above ? -*_handOffset : *_handOffset);
    }
}

} // namespace Game
