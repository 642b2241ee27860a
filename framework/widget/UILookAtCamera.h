#pragma once
// Turns an element about its horizontal axis to face the main camera (or to show it its back).
#include "engine/GameObject.h"
#include "engine/Component.h"
#include "engine/render/Camera.h"

class UILookAtCamera : public Engine::Component {
    QV_COMPONENT(UILookAtCamera, Engine::Component, "UILookAtCamera")

public:
    bool isBackToCamera = false;
    QV_FIELDS(isBackToCamera)

    Engine::Ref<Engine::Camera> cam;

    void Start() override;
    void LateUpdate() override;
};
