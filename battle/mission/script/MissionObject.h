#pragma once
// A sliding door or platform of the older scene scripts: slides to its open position when its
// mission parameter reaches the value, and back when it may reset and the value goes.
#include "engine/Component.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "framework/timer/global/GameTimer.h"

#include <optional>

namespace Mission {

class MissionObject : public Engine::Component {
    QV_COMPONENT(MissionObject, Engine::Component, "Mission.MissionObject")
    QV_FIELDS(missionParam, missionParamValue, openPosition, openSpeed, openAudio, coll, isCanReset)

public:
    static constexpr float CheckInterval = 0.3f;

    int missionParam = 0;
    int missionParamValue = 0;
    // Offset to the open position.
    Engine::Vector3 openPosition{0.0f};
    float openSpeed = 1.0f;
    Engine::Ref<Engine::AudioSource> openAudio;
    Engine::Ref<Engine::Collider> coll;
    bool isCanReset = false;
    bool triggered = false;
    Engine::Vector3 originalWorldPosition{0.0f};
    Engine::Vector3 openWorldPosition{0.0f};
    std::optional<Engine::Bounds> colliderBounds;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool isChecking() const { return _checkTimer != nullptr; }
    bool isMoving() const { return _openSpeed != 0.0f; }

private:
    void _check();
    void _playAudio();

    ::GameTimer::TimerInfoPtr _checkTimer;
    float _openSpeed = 0.0f;
};

} // namespace Mission
