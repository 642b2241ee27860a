/*
 * Runs a hint through three states: hidden, shown, and waiting to hide. Triggers and resets of the
 * mission object drive the changes, and Update ends the wait once the minimum time is over. The
 * object is active in both visible states, and _hide is the one place that deactivates it.
 */
#include "battle/ui/GuideControl.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(GuideControl)

namespace {

void Show(const Engine::Ref<Engine::Graphic>& hint, bool shown)
{
    if (Engine::Graphic* g = hint.get()) {
        g->gameObject()->SetActive(shown);
    }
}

} // namespace

void GuideControl::Awake()
{
    MissionObject::Awake();
    // The check runs on the logic clock while the object is hidden.
    DnEnable();
    _hide();
}

void GuideControl::_hide()
{
    _state = State::Hided;
    gameObject()->SetActive(false);
}

void GuideControl::OnTriggered()
{
    MissionObject::OnTriggered();
    if (_state == State::Hided) {
        gameObject()->SetActive(true);
        MainCanvas::OnObjectDirty();
        // The time is taken only when the hint appears. A trigger during WaitHide returns to Shown
        // without restarting the minimum.
        _timer = Engine::Time::realtimeSinceStartup();
        _state = State::Shown;
    } else if (_state == State::WaitHide) {
        _state = State::Shown;
    }
    _refresh();
}

void GuideControl::OnTriggerReset()
{
    MissionObject::OnTriggerReset();
    if (_state != State::Shown) {
        return;
    }
    // With a minimum of 2 seconds, a reset after 0.5 only moves to WaitHide and the hint goes
    // after 2; a reset after 3 hides it at once.
    if (Engine::Time::realtimeSinceStartup() - _timer < minDuration) {
        _state = State::WaitHide;
    } else {
        _hide();
    }
}

void GuideControl::Update()
{
    switch (_state) {
    case State::Hided:
        break;
    case State::Shown:
        // Followed every frame while shown, not only on the slow check.
        OnCheckTrigger(GameLogicGlobal::getInstance()->timeCount);
        _refresh();
        break;
    case State::WaitHide:
        if (Engine::Time::realtimeSinceStartup() - _timer > minDuration) {
            _hide();
        }
        break;
    }
}

void GuideControl::_refresh()
{
    // The check before this call may have ended the Shown state. While waiting to hide, the hints
    // stay as last set.
    if (_state != State::Shown) {
        return;
    }
    const PlayerController* squad = PlayerController::getInstance();
    const bool touching = squad != nullptr && squad->isOnTouching;
    Show(hintRelease, touching);
    Show(hintPress, !touching);
}

} // namespace Game
