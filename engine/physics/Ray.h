#pragma once
// A half line: origin and a direction kept normalized (a zero direction stays zero).
#include "engine/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(Math::Normalize(direction)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
