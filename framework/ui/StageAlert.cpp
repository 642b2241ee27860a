/*
 * Opens a dialog from a template, fills in its texts and runs the caller's action for the button
 * pressed. ShowAlert and ShowConfirm differ just in the flags they pass to internalShow, which
 * opens the popup and hands the actions to _doShow. A button press reaches _answer, which runs the
 * stored action and then closes the dialog if it is set to close by itself. In the view stack the
 * stored actions are wrappers that also take the popup off the stack's list.
 */
#include "framework/ui/StageAlert.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"

namespace Game {

QV_REGISTER_TYPE(StageAlert)
QV_REGISTER_METHODS(StageAlert, DoOk, DoClose)

void StageAlert::ShowAlert(const std::string& title, const std::string& text, Action ok)
{
    internalShow(title, text, std::nullopt, std::nullopt, true, true, true, std::move(ok), nullptr);
}

void StageAlert::ShowConfirm(const std::string& title, const std::string& text, Action ok, Action cancel)
{
    internalShow(title, text, std::nullopt, std::nullopt, true, true, false, std::move(ok), std::move(cancel));
}

void StageAlert::internalShow(const std::string& title, const std::string& text,
    const std::optional<std::string>& okLabel, const std::optional<std::string>& cancelLabel, bool outViewCancel,
    bool autoClose, bool hideCancel, Action ok, Action cancel)
{
    const Engine::GameObject* prefab = Engine::Resources::LoadTemplate(PrefabPath);
    if (prefab == nullptr) {
        return;
    }
    const ViewStack::OpenedPopup opened = ViewStack::OpenPopup(ViewName, prefab);
    StageAlert* alert = opened.view != nullptr ? opened.view->GetComponent<StageAlert>() : nullptr;
    if (alert == nullptr) {
        return;
    }
    if (opened.inStack) {
        // Read before the actions are moved away. The wrappers are never empty, so _okFunc and
        // _cancelFunc can't tell later whether the caller gave an action.
        const bool hasActions = ok != nullptr || cancel != nullptr;
        const Engine::Ref<StageAlert> self(alert);
        // Even an empty action gets a wrapper, so a cancel button without an action still closes
        // the popup. The dialog is held by reference because the caller's action may destroy it
        // first.
        auto wrap = [self, autoClose](Action caller) -> Action {
            return [self, autoClose, caller = std::move(caller)] {
                if (caller) {
                    caller();
                }
                if (autoClose) {
                    _closeAllInStack(self.get());
                }
            };
        };
        alert->_doShow(title, text, okLabel, cancelLabel, outViewCancel, autoClose, hideCancel, wrap(std::move(ok)),
            wrap(std::move(cancel)));
        alert->_hasActions = hasActions;
        return;
    }
    alert->_doShow(
        title, text, okLabel, cancelLabel, outViewCancel, autoClose, hideCancel, std::move(ok), std::move(cancel));
}

void StageAlert::_closeAllInStack(const StageAlert* answered)
{
    ViewStack* stack = ViewStack::getInstance();
    if (stack == nullptr) {
        return;
    }
    for (const ViewStack::PopupViewInfo& info : stack->popupViewList()) {
        const Engine::GameObject* obj = info.viewObj.get();
        const StageAlert* other = obj != nullptr && obj->name() == ViewName ? obj->GetComponent<StageAlert>() : nullptr;
        // The answered dialog is left out because its action has just run; alerts opened without
        // actions lose nothing and aren't logged.
        if (other != nullptr && other != answered && other->_hasActions) {
            Engine::Debug::LogWarning("StageAlert " + other->_title + " closed with another, its answers not run");
        }
    }
    stack->DestroyPopupView(std::string(ViewName));
}

void StageAlert::_doShow(const std::string& title, const std::string& text, const std::optional<std::string>& okLabel,
    const std::optional<std::string>& cancelLabel, bool outViewCancel, bool autoClose, bool hideCancel, Action ok,
    Action cancel)
{
    _isOutViewCancel = outViewCancel;
    _isAutoClose = autoClose;
    _isHideCancel = hideCancel;
    _okFunc = std::move(ok);
    _cancelFunc = std::move(cancel);
    _title = title;
    Utility::GameUI::SetText(txtTitle.get(), std::nullopt, title);
    Utility::GameUI::SetText(txtDesc.get(), std::nullopt, text);
    if (okLabel.has_value()) {
        Utility::GameUI::SetText(txtOk.get(), *okLabel);
    }
    Engine::Button* cancelButton = btnCancel.get();
    // The cancel label is skipped along with the hidden button.
    if (hideCancel) {
        if (cancelButton != nullptr) {
            cancelButton->gameObject()->SetActive(false);
        }
        return;
    }
    if (cancelButton != nullptr) {
        cancelButton->gameObject()->SetActive(true);
    }
    if (cancelLabel.has_value()) {
        Utility::GameUI::SetText(txtCancel.get(), *cancelLabel);
    }
}

void StageAlert::DoOk() { _answer(_okFunc); }

void StageAlert::DoClose(bool isCancel)
{
    // With ShowAlert both kinds of close are ignored because cancel is hidden; with ShowConfirm
    // both run the cancel action.
    if (_isHideCancel || (!isCancel && !_isOutViewCancel)) {
        return;
    }
    _answer(_cancelFunc);
}

void StageAlert::_answer(Action action)
{
    // Taken by value: the action may close this dialog.
    _hasActions = false;
    if (action) {
        action();
    }
    // In the view stack the wrapper has already closed the dialog, so it is destroyed here just
    // when it is still alive, as it is under the main canvas.
    if (_isAutoClose && Engine::IsAlive(gameObject())) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
