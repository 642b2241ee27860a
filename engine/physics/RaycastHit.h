#pragma once
// What a ray cast found: the point, the surface normal there, the distance along the ray and
// the collider hit.
#include "engine/Math.h"

namespace Engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
};

} // namespace Engine
