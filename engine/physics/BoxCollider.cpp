#include "engine/physics/BoxCollider.h"

#include "engine/Transform.h"

#include <glm/common.hpp>

namespace Engine {

QV_REGISTER_TYPE(BoxCollider)

void BoxCollider::SetSize(const Vector3& s)
{
    _size = s;
    ShapeChanged();
}

WorldShape BoxCollider::ComputeWorldShape() const
{
    const Transform* t = transform();
    return WorldShape::Box(
        t->TransformPoint(center()), glm::abs(_size * t->lossyScale()) * 0.5f, t->rotation());
}

void BoxCollider::ReadFields(const Json& j)
{
    JsonDetail::ReadField(j, "size", _size);
    Super::ReadFields(j);
}

void BoxCollider::WriteFields(Json& j) const
{
    Super::WriteFields(j);
    JsonDetail::WriteField(j, "size", _size);
}

bool BoxCollider::CopyFieldsFrom(const Object& source)
{
    // Past Collider, which leaves the other kinds to their JSON form; through that form here
    // too when instantiation is checked against it.
    if (!JsonDetail::DirectRecordCopy() || !Component::CopyFieldsFrom(source)) {
        return false;
    }
    const auto& from = static_cast<const BoxCollider&>(source);
    _size = from._size;
    SetIsTrigger(from.isTrigger());
    SetCenter(from.center());
    return true;
}

} // namespace Engine
