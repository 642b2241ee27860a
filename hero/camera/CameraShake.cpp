/*
 * Adds a keyframed roll to a rest rotation taken when the main camera is picked up. PlayEffect
 * loads the list and restarts the clock, and Update moves through it, then puts the rest rotation
 * back and lets go of the camera.
 */
#include "hero/camera/CameraShake.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace Engine;

QV_REGISTER_TYPE(CameraShake)

void CameraShake::PlayEffect(const std::vector<ShakeInfo>& shakeInfo)
{
    Camera* main = Camera::main();
    // The rest rotation is read only when the camera is newly picked up. Restarting during a shake
    // must not take the rolled rotation for the rest one.
    if (main != _cam.get()) {
        _cam = main;
        if (main != nullptr) {
            _oriQuaternion = main->transform()->rotation();
        }
    }
    if (main == nullptr) {
        return;
    }
    if (hasExitTime && !_shakes.empty()) {
        return;
    }
    _shakes = shakeInfo;
    _timeTick = 0.0f;
    _shakeIndex = 0;
}

CameraShake* CameraShake::_onMainCamera()
{
    Camera* main = Camera::main();
    if (main == nullptr) {
        return nullptr;
    }
    CameraShake* shake = main->gameObject()->GetComponent<CameraShake>();
    if (shake == nullptr) {
        shake = main->gameObject()->AddComponent<CameraShake>();
    }
    return shake;
}

void CameraShake::PlayOnMainCamera(const std::vector<ShakeInfo>& shakeInfo)
{
    if (CameraShake* shake = _onMainCamera()) {
        shake->PlayEffect(shakeInfo);
    }
}

void CameraShake::PrepareOnMainCamera(size_t steps)
{
    if (CameraShake* shake = _onMainCamera()) {
        shake->_shakes.reserve(steps);
    }
}

void CameraShake::Update()
{
    Camera* cam = _cam.get();
    if (cam == nullptr) {
        return;
    }
    _timeTick += Time::deltaTime();
    // Time left over carries into the next keyframe. A keyframe of zero length is stepped past
    // here, so the division below never sees it.
    while (_shakeIndex < _shakes.size() && _timeTick >= _shakes[_shakeIndex].time) {
        _timeTick -= _shakes[_shakeIndex].time;
        ++_shakeIndex;
    }
    if (_shakeIndex < _shakes.size()) {
        const ShakeInfo& cur = _shakes[_shakeIndex];
        const float prev = _shakeIndex == 0 ? 0.0f : _shakes[_shakeIndex - 1].angle;
        // With keyframes of 2 degrees and then -2, each 0.1 s long, 0.12 s in gives 2 + (-4) *
        // 0.02 / 0.1 = 1.2 degrees.
        const float roll = prev + (cur.angle - prev) * _timeTick / cur.time;
        cam->transform()->SetRotation(_oriQuaternion * Math::AngleAxis(roll, Math::kForward));
        return;
    }
    cam->transform()->SetRotation(_oriQuaternion);
    _cam = nullptr;
    _shakes.clear();
}
