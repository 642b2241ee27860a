/*
 * Turns the sphere's local centre and radius into a world shape, and reads, writes and copies the
 * radius beside the fields its base handles.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/Transform.h"

namespace Engine {

QV_REGISTER_TYPE(SphereCollider)

void SphereCollider::SetRadius(float r)
{
    _radius = r;
    ShapeChanged();
}

WorldShape SphereCollider::ComputeWorldShape() const
{
    // One factor for the radius keeps it a sphere under uneven scale: 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    return WorldShape::Sphere(transform()->TransformPoint(center()), _radius * MaxScale());
}

void SphereCollider::ReadFields(const Json& j)
{
    JsonDetail::ReadField(j, "radius", _radius);
    Super::ReadFields(j);
}

void SphereCollider::WriteFields(Json& j) const
{
    Super::WriteFields(j);
    JsonDetail::WriteField(j, "radius", _radius);
}

bool SphereCollider::CopyFieldsFrom(const Object& source)
{
    // The cast below is reached only once the source is accepted; a refusal leaves _radius
    // unchanged.
    if (!CopySharedFields(source)) {
        return false;
    }
    _radius = static_cast<const SphereCollider&>(source)._radius;
    return true;
}

} // namespace Engine
