/*
 * Drives a dot from its rule: Awake and the Update countdown both run _doUpdate, which asks
 * MgrRedDot, switches the canvas group's alpha and, while the dot shows, tries to acknowledge it.
 */
#include "guide/dot/UIDot.h"

#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "guide/MainViewRoot.h"

namespace Game {

QV_REGISTER_TYPE(UIDot)

bool UIDot::IsDotVisible() const
{
    const Engine::CanvasGroup* group = showCtrl.get();
    return group != nullptr && group->alpha > 0.0f;
}

void UIDot::_checkDoted(const Engine::RectTransform* targetView, MgrRedDot::DotType type)
{
    const Engine::RectTransform* root = MainViewRoot();
    if (targetView == nullptr || root == nullptr) {
        return;
    }
    if (Utility::GameUI::CheckCompIsVisible(root, targetView)) {
        MgrRedDot::SetDoted(type);
    }
}

void UIDot::Awake() { _doUpdate(); }

void UIDot::Update()
{
    _updateTick -= Engine::Time::deltaTime();
    if (_updateTick <= 0.0f) {
        _updateTick = UpdateInterval;
        _doUpdate();
    }
}

void UIDot::_doUpdate()
{
    const bool shown = MgrRedDot::IsDot(dotType);
    _showDot(shown);
    // Acknowledging comes after IsDot has answered yes, so the patrol rule already knows the
    // current start time and will not clear it. The dot goes out at a later poll.
    if (shown && targetView.get() != nullptr) {
        _checkDoted(targetView.get(), dotType);
    }
}

void UIDot::_showDot(bool shown)
{
    Engine::CanvasGroup* group = showCtrl.get();
    if (group == nullptr) {
        return;
    }
    if (!shown && group->alpha == 1.0f) {
        group->alpha = 0.0f;
    } else if (shown && group->alpha == 0.0f) {
        group->alpha = 1.0f;
    }
}

} // namespace Game
