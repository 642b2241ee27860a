#pragma once
// Rolls the main camera through a short list of keyframed angles: critical hits, the squad MP
// attack and enemy deaths start it. Lives on the main camera's object.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Camera.h"

#include <vector>

class CameraShake : public Engine::Component {
    QV_COMPONENT(CameraShake, Engine::Component, "CameraShake")

public:
    struct ShakeInfo {
        // Roll in degrees reached at the end of the keyframe.
        float angle = 0.0f;
        // Seconds the keyframe lasts.
        float time = 0.0f;
        QV_JSON(ShakeInfo, angle, time)
    };

    // A running shake cannot be replaced.
    bool hasExitTime = false;
    QV_FIELDS(hasExitTime)

    void PlayEffect(const std::vector<ShakeInfo>& shakeInfo);
    // The shake on the main camera's object, added there when missing; nothing without a camera.
    static void PlayOnMainCamera(const std::vector<ShakeInfo>& shakeInfo);
    // Adds the main camera's shake ahead of its first use, with room for that many steps, so a
    // shake in a battle frame allocates nothing.
    static void PrepareOnMainCamera(size_t steps);

    void Update() override;

    bool isShaking() const { return _cam.get() != nullptr; }

private:
    static CameraShake* _onMainCamera();

    std::vector<ShakeInfo> _shakes;
    Engine::Ref<Engine::Camera> _cam;
    float _timeTick = 0.0f;
    size_t _shakeIndex = 0;
    Engine::Quaternion _oriQuaternion = Engine::Math::Identity();
};
