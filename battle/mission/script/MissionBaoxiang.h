#pragma once
// An older scene chest: opens when its parameter reaches the value (and, with an appear roll,
// once it has appeared); the end of the opening sets another parameter.
#include "battle/mission/script/MissionBaoxiangAppear.h"
#include "engine/Component.h"
#include "engine/anim/Animator.h"

namespace Mission {

class MissionBaoxiang : public Engine::Component {
    QV_COMPONENT(MissionBaoxiang, Engine::Component, "Mission.MissionBaoxiang")
    QV_FIELDS(openMissionParam, openMissionParamValue, missionParam, missionParamValue, _animator)

public:
    int openMissionParam = 0;
    int openMissionParamValue = 0;
    // Set when the opening ends.
    int missionParam = 0;
    int missionParamValue = 0;
    bool triggered = false;

    void Awake() override;
    void Update() override;
    // The opening animation's end event.
    void OnOpenEnd();

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<MissionBaoxiangAppear> _appear;
};

} // namespace Mission
