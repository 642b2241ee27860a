/*
 * Finds the main camera and converts points between world, viewport and screen space. The screen
 * conversions scale by the pixel size and leave the projection to the viewport ones, which use
 * aspect() and the object's transform. ScreenPointToRay builds on the way back from screen to
 * world.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"

#include <cmath>

namespace Engine {

QV_REGISTER_TYPE(Camera)

Camera* Camera::main()
{
    // Walks the component list on every call and caches nothing.
    for (Component* c : Runtime::components()) {
        auto* cam = dynamic_cast<Camera*>(c);
        if (cam != nullptr && !cam->IsDestroyed() && cam->isActiveAndEnabled() && cam->gameObject()->CompareTag("MainCamera")) {
            return cam;
        }
    }
    return nullptr;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
float Camera::aspect() const
{
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// Viewport: x and y from 0 to 1 across the picture, z the distance along the forward axis.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const Transform* t = transform();
    const Vector3 local = Math::Rotate(Math::Inverse(t->rotation()), world - t->position());
    float halfH = orthographicSize;
    if (!orthographic) {
        // A point in the camera's own plane has no projection; the centre is returned instead of
        // dividing by zero.
        if (local.z == 0.0f) {
            return Vector3(0.5f, 0.5f, 0.0f);
        }
        // Half the view's height at this depth: 60 degrees at z = 10 gives about 5.77. Behind the
        // camera it is negative, which mirrors x and y, so callers must check the sign of z.
        halfH = std::tan(fieldOfView * 0.5f * Math::kDeg2Rad) * local.z;
    }
    const float halfW = halfH * aspect();
    return Vector3(0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const
{
    const Transform* t = transform();
    // Perspective scales with v.z, so a depth of 0 gives the camera's position whatever x and y
    // are.
    const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Math::kDeg2Rad) * v.z;
    const float halfW = halfH * aspect();
    const Vector3 local((v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z);
    return t->position() + Math::Rotate(t->rotation(), local);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    const Vector3 v = WorldToViewportPoint(world);
    return Vector3(v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const
{
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    // A picture without width or height maps to the centre, avoiding a division by zero.
    return ViewportToWorldPoint(Vector3(w > 0 ? s.x / w : 0.5f, h > 0 ? s.y / h : 0.5f, s.z));
}

Ray Camera::ScreenPointToRay(const Vector3& s) const
{
    // Unprojecting one pixel at two depths suits both projections; the direction points forward
    // only while farClipPlane exceeds nearClipPlane.
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(s.x, s.y, nearClipPlane));
    const Vector3 farPoint = ScreenToWorldPoint(Vector3(s.x, s.y, farClipPlane));
    return Ray(nearPoint, farPoint - nearPoint);
}

} // namespace Engine
