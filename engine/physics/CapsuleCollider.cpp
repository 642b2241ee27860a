/*
 * Reduces a local capsule under any scale to two world points and a radius. MakeWorldCapsule works
 * from plain values, so other kinds of collider can share it. The direction is clamped wherever it
 * is set, read or copied, because it indexes vector components.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/Transform.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

QV_REGISTER_TYPE(CapsuleCollider)

void CapsuleCollider::SetRadius(float r)
{
    _radius = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h)
{
    _height = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis)
{
    _direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

// Radius 0.5 and height 2 along axis 1 under scale (1, 3, 2) give r = 1 and half = 2, so the
// capsule is 6 long from tip to tip.
WorldShape CapsuleCollider::MakeWorldCapsule(
    const Transform& t, const Vector3& center, float radius, float height, int axis)
{
    const Vector3 scale = glm::abs(t.lossyScale());
    const int a = std::clamp(axis, 0, 2);
    // The cross-section has to stay round, so the larger scale across the axis sets the radius.
    // For a = 1 the modulo picks axes 2 and 0.
    const float radial = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float r = radius * radial;
    // A height below the diameter would turn this negative and swap the ends; at zero they meet
    // and the capsule is a sphere.
    const float half = std::max(height * scale[a] * 0.5f - r, 0.0f);
    Vector3 localAxis(0.0f);
    localAxis[a] = 1.0f;
    const Vector3 dir = t.rotation() * localAxis;
    const Vector3 c = t.TransformPoint(center);
    return WorldShape::Capsule(c - dir * half, c + dir * half, r);
}

WorldShape CapsuleCollider::ComputeWorldShape() const
{
    return MakeWorldCapsule(*transform(), center(), _radius, _height, _direction);
}

void CapsuleCollider::ReadFields(const Json& j)
{
    JsonDetail::ReadField(j, "radius", _radius);
    JsonDetail::ReadField(j, "height", _height);
    JsonDetail::ReadField(j, "direction", _direction);
    _direction = std::clamp(_direction, 0, 2);
    Super::ReadFields(j);
}

namespace {
// A value that is not finite travels as null, and reading null keeps the field as it is.
void CopyFinite(float& to, float from)
{
    if (std::isfinite(from)) {
        to = from;
    }
}
} // namespace

bool CapsuleCollider::CopyFieldsFrom(const Object& source)
{
    if (!CopySharedFields(source)) {
        return false;
    }
    const auto& from = static_cast<const CapsuleCollider&>(source);
    CopyFinite(_radius, from._radius);
    CopyFinite(_height, from._height);
    // Clamped as in ReadFields, so both routes give the same axis.
    _direction = std::clamp(from._direction, 0, 2);
    return true;
}

void CapsuleCollider::WriteFields(Json& j) const
{
    Super::WriteFields(j);
    JsonDetail::WriteField(j, "radius", _radius);
    JsonDetail::WriteField(j, "height", _height);
    JsonDetail::WriteField(j, "direction", _direction);
}

} // namespace Engine
