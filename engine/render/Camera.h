#pragma once
// A camera: a pinhole looking along its object's forward (+z), or an orthographic box. Screen
// points are in pixels from the lower left of the screen (or of its target texture), with z the
// distance along the camera's forward. What it would draw into a target texture is recorded
// only (the raw image that shows it has nothing to show headless).
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/physics/Ray.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera : public Component {
    QV_COMPONENT(Camera, Component, "Engine.Camera")

public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the height
    float depth = 0.0f;
    Ref<RenderTexture> targetTexture;
    QV_FIELDS(fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, depth, targetTexture)

    // The first enabled camera on an active object tagged "MainCamera", in creation order.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;
};

} // namespace Engine
