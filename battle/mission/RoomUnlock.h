#pragma once
// A bar that fills on unscaled time while its conditions hold, then runs its operations.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace Game {

class RoomUnlock : public MissionObject {
    QV_COMPONENT(RoomUnlock, MissionObject, "Game.RoomUnlock")
    QV_FIELDS(unlockTime, unlockSlider, rootCamvas)

public:
    // Seconds the bar takes to fill.
    float unlockTime = 10.0f;
    Engine::Ref<Engine::Slider> unlockSlider;
    Engine::Ref<Engine::Canvas> rootCamvas;

    void Awake() override;
    void OnTriggered() override;
    void OnTriggerReset() override;
    void Update() override;

    bool isUnlocking() const { return _isUnlocking; }

private:
    void _showCanvas(bool shown);

    bool _isUnlocking = false;
};

} // namespace Game
