#include "battle/mission/RoomUnlock.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace Game {

QV_REGISTER_TYPE(RoomUnlock)

void RoomUnlock::_showCanvas(bool shown)
{
    if (Engine::Canvas* canvas = rootCamvas.get()) {
        canvas->gameObject()->SetActive(shown);
    }
}

void RoomUnlock::Awake()
{
    MissionObject::Awake();
    _showCanvas(false);
}

void RoomUnlock::OnTriggered()
{
    // Completes by itself when the bar is full, not through the base trigger.
    _isUnlocking = true;
    if (Engine::Slider* bar = unlockSlider.get()) {
        bar->SetValue(bar->minValue);
    }
    _showCanvas(true);
}

void RoomUnlock::OnTriggerReset()
{
    MissionObject::OnTriggerReset();
    if (_isUnlocking) {
        _isUnlocking = false;
        _showCanvas(false);
    }
}

void RoomUnlock::Update()
{
    if (!_isUnlocking) {
        return;
    }
    Engine::Slider* bar = unlockSlider.get();
    if (bar == nullptr) {
        return;
    }
    // Unscaled: the bar fills on while the game is paused.
    bar->SetValue(bar->value + Engine::Time::unscaledDeltaTime() / unlockTime);
    if (bar->value < bar->maxValue) {
        return;
    }
    DoOperation(operation);
    _isUnlocking = false;
    if (isCanReset) {
        _showCanvas(false);
    } else {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
