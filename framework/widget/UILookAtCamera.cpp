/*
 * Keeps the camera that is main at Start and aims the element at it in LateUpdate, after that
 * frame's Update calls.
 */
#include "framework/widget/UILookAtCamera.h"

#include "engine/Transform.h"

QV_REGISTER_TYPE(UILookAtCamera)

void UILookAtCamera::Start() { cam.Reset(Engine::Camera::main()); }

void UILookAtCamera::LateUpdate()
{
    const Engine::Camera* camera = cam.get();
    if (camera == nullptr) {
        return;
    }
    Engine::Transform* t = transform();
    const Engine::Vector3 own = t->position();
    const Engine::Vector3 camPos = camera->transform()->position();
    // Its own x leaves the direction no sideways part, so the element pitches without yawing.
    const Engine::Vector3 target(own.x, camPos.y, camPos.z);
    t->SetRotation(Engine::Math::LookRotation(isBackToCamera ? own - target : target - own));
}
