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
    // Past Collider, which leaves the other kinds to their JSON form; through that form here
    // too when instantiation is checked against it.
    if (!JsonDetail::DirectRecordCopy() || !Component::CopyFieldsFrom(source)) {
        return false;
    }
    const auto& from = static_cast<const SphereCollider&>(source);
    _radius = from._radius;
    SetIsTrigger(from.isTrigger());
    SetCenter(from.center());
    return true;
}

} // namespace Engine
