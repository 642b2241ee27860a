#pragma once
// An older unlock bar: while its mission parameter holds the value the bar fills over
// unlockTime seconds of scaled time; full, it sets another parameter and goes.
#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace Mission {

class MissionUnlock : public Engine::Component {
    QV_COMPONENT(MissionUnlock, Engine::Component, "Mission.MissionUnlock")

public:
    int unlockMissionParam = 0;
    int unlockMissionParamValue = 0;
    // Seconds of scaled time to fill the bar.
    float unlockTime = 10.0f;
    Engine::Ref<Engine::Slider> unlockSlider;
    // A world-space canvas that turns to the main camera.
    Engine::Ref<Engine::Canvas> rootCamvas;
    // Set when unlocked.
    int missionParam = 0;
    int missionParamValue = 0;
    bool triggered = false;
    QV_FIELDS(unlockMissionParam, unlockMissionParamValue, unlockTime, unlockSlider, rootCamvas, missionParam,
        missionParamValue)

    void Awake() override;
    void Update() override;
};

} // namespace Mission
