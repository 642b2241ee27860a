#include "engine/physics/WorldShape.h"

#include <glm/common.hpp>

namespace Engine {

Bounds WorldShape::aabb() const
{
    if (kind == Kind::Capsule) {
        const Vector3 r(radius);
        return Bounds::FromMinMax(glm::min(p0, p1) - r, glm::max(p0, p1) + r);
    }
    // Extents of a rotated box: the absolute rotation matrix applied to the half extents.
    const glm::mat3 m = glm::mat3_cast(rotation);
    Vector3 e(0.0f);
    for (int col = 0; col < 3; ++col) {
        e += glm::abs(m[col]) * halfExtents[col];
    }
    Bounds b;
    b.center = center;
    b.extents = e;
    return b;
}

} // namespace Engine
