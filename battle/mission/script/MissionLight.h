#pragma once
// An older scene light: its renderers show their closed materials until its mission parameter
// reaches the value, then switch them to the open ones, once.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/timer/global/GameTimer.h"

#include <vector>

namespace Mission {

class MissionLight : public Engine::Component {
    QV_COMPONENT(MissionLight, Engine::Component, "Mission.MissionLight")

public:
    static constexpr float CheckInterval = 0.3f;

    struct MatrialReplace {
        Engine::Ref<Engine::Material> closeMatrial;
        Engine::Ref<Engine::Material> openMatrial;
        Engine::Ref<Engine::MeshRenderer> render;
        // The material slot switched on opening; -1 when the renderer had no empty slot.
        int replaceMatrialIndex = -1;
        QV_JSON(MatrialReplace, closeMatrial, openMatrial, render)
    };

    int missionParam = 0;
    int missionParamValue = 0;
    std::vector<MatrialReplace> replaceRenders;
    bool triggered = false;
    QV_FIELDS(missionParam, missionParamValue, replaceRenders)

    void Awake() override;
    void OnDestroy() override;

    bool isChecking() const { return _checkTimer != nullptr; }

private:
    void _check();

    ::GameTimer::TimerInfoPtr _checkTimer;
};

} // namespace Mission
