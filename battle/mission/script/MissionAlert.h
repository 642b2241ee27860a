#pragma once
// An older pop-up alert: shows itself when its mission parameter reaches the value; its close
// button sets parameters and the alert goes.
#include "battle/mission/script/ChangeMissionParam.h"
#include "engine/Component.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

namespace Mission {

class MissionAlert : public Engine::Component {
    QV_COMPONENT(MissionAlert, Engine::Component, "Mission.MissionAlert")

public:
    int showMissionParam = 0;
    int showMissionParamValue = 0;
    Engine::Ref<Engine::AudioSource> showAudio;
    ChangeMissionParam closeSetMissionParam;
    // May be absent.
    Engine::Ref<Engine::Camera> uiCamera;
    bool triggered = false;
    Engine::Ref<Engine::CanvasGroup> comp;
    QV_FIELDS(showMissionParam, showMissionParamValue, showAudio, closeSetMissionParam, uiCamera, comp)

    void Awake() override;
    void Update() override;
    // The alert's button.
    void OnClose();

    bool isShown() const;
};

} // namespace Mission
