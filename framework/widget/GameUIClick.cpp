/*
 * Polls touch state each frame while an action is pending. _isStart needs one frame without a
 * touch, or with a lock, before a touch can arm _lastTouched; the next such frame then fires the
 * action.
 */
#include "framework/widget/GameUIClick.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "framework/widget/TouchMaskMgr.h"

namespace Game {

QV_REGISTER_TYPE(GameUIClick)

GameUIClick* GameUIClick::WaitForClick(Engine::GameObject* obj, std::function<void()> action)
{
    if (obj == nullptr) {
        return nullptr;
    }
    GameUIClick* click = obj->GetOrAddComponent<GameUIClick>();
    click->WaitForClick(std::move(action));
    return click;
}

void GameUIClick::Update()
{
    if (!_onClick) {
        return;
    }
    const bool touching = Engine::Input::touchCount() > 0;
    const bool locked = TouchMaskMgr::getInstance()->IsTouchLocked();
    if (!touching || locked) {
        if (_lastTouched) {
            _lastTouched = false;
            // The member is emptied before the call, so the action may itself call WaitForClick
            // without its new wait being wiped.
            std::function<void()> action = std::move(_onClick);
            _onClick = nullptr;
            action();
        }
        _isStart = true;
    } else if (_isStart) {
        _lastTouched = true;
    }
}

} // namespace Game
