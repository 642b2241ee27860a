/*
 * Awake hides the canvas; Update fills the slider while the parameter matches and turns the canvas
 * to the camera. The slider's own value holds the progress, so if the parameter changes away the
 * bar pauses and later continues from there. Completion sets the result parameter, and the next
 * Update destroys the object.
 */
#include "battle/mission/script/MissionUnlock.h"

#include "battle/mission/MissionManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace Mission {

QV_REGISTER_TYPE(MissionUnlock)

void MissionUnlock::Awake()
{
    if (Engine::Canvas* canvas = rootCamvas.get()) {
        canvas->SetEnabled(false);
    }
}

void MissionUnlock::Update()
{
    if (triggered) {
        Engine::Destroy(gameObject());
        return;
    }
    Engine::Canvas* canvas = rootCamvas.get();
    if (MissionManager::getInstance()->GetMissionParam(unlockMissionParam) == unlockMissionParamValue) {
        if (Engine::Slider* slider = unlockSlider.get()) {
            // Tested before adding the step, so a full bar is seen for a frame before it
            // completes. On a slider from 0 to 1 with unlockTime 10, a frame of 0.02 seconds adds
            // 0.002, which makes about 500 frames.
            if (slider->value >= slider->maxValue) {
                triggered = true;
                MissionManager::getInstance()->SetMissionParam(missionParam, missionParamValue);
            } else {
                if (canvas != nullptr) {
                    canvas->SetEnabled(true);
                }
                // A bar with no time to fill is full at once (and a stopped clock must not divide 0 by 0).
                const float step = unlockTime > 0.0f ? Engine::Time::deltaTime() / unlockTime : slider->maxValue;
                slider->SetValue(slider->value + step);
            }
        }
    }
    const Engine::Camera* camera = Engine::Camera::main();
    if (canvas != nullptr && camera != nullptr) {
        canvas->transform()->SetRotation(camera->transform()->rotation());
    }
}

} // namespace Mission
