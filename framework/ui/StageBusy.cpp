/*
 * Shows a single indicator, tracked by staticViewInst, and takes it down by a close function, on
 * request or on time-out. ShowBusy stores that function in the component, and CloseBusy, DoClose
 * and the time-out in Update all go through it.
 */
#include "framework/ui/StageBusy.h"

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/ui/ViewStack.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(StageBusy)
QV_REGISTER_METHODS(StageBusy, DoClose)

void StageBusy::ShowBusy(Action autoCloseFunc)
{
    if (IsShown()) {
        return;
    }
    const Engine::GameObject* prefab = Engine::Resources::LoadTemplate(PrefabPath);
    if (prefab == nullptr) {
        return;
    }
    ViewStack::OpenedPopup opened = ViewStack::OpenPopup(ViewName, prefab);
    Engine::GameObject* obj = opened.view;
    if (obj == nullptr) {
        return;
    }
    Action close = [takeDown = std::move(opened.close)] {
        // Cleared first, so IsShown is already false while the popup is taken down.
        staticViewInst = nullptr;
        takeDown();
    };
    staticViewInst = obj;
    if (StageBusy* busy = obj->GetComponent<StageBusy>()) {
        busy->_autoCloseFunc = std::move(autoCloseFunc);
        busy->_closeFunc = std::move(close);
        busy->_autoCloseTick = busy->autoCloseTime;
    }
}

void StageBusy::CloseBusy()
{
    Engine::GameObject* shown = staticViewInst.get();
    if (shown == nullptr) {
        return;
    }
    if (StageBusy* busy = shown->GetComponent<StageBusy>(); busy != nullptr && busy->_closeFunc) {
        // Run from a copy, since closing destroys the component that owns the function.
        const Action close = busy->_closeFunc;
        close();
    } else {
        // A template without a StageBusy component has no close function, so its object is
        // destroyed directly.
        Engine::Destroy(shown);
    }
    staticViewInst = nullptr;
}

void StageBusy::DoClose()
{
    if (_closeFunc) {
        const Action close = _closeFunc;
        close();
    }
}

void StageBusy::Update()
{
    if (!_autoCloseFunc || autoCloseTime <= 0.0f) {
        return;
    }
    _autoCloseTick -= Engine::Time::unscaledDeltaTime();
    if (_autoCloseTick <= 0.0f) {
        // Moved out and cleared before it runs, so the time-out fires once.
        const Action timeout = std::move(_autoCloseFunc);
        _autoCloseFunc = nullptr;
        timeout();
        DoClose();
    }
}

} // namespace Game
