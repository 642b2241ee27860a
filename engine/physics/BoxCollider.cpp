/*
 * Turns a local box size into a turned world box on request, and carries that size through JSON
 * and direct copies.
 */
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
    // Size 2 under scale -3 gives half extent 3: a mirrored object must not yield negative
    // extents.
    return WorldShape::Box(
        t->TransformPoint(center()), glm::abs(_size * t->lossyScale()) * 0.5f, t->rotation());
}

void BoxCollider::ReadFields(const Json& j)
{
    // Read before the base fields, whose reading ends by reporting the shape change.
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
    if (!CopySharedFields(source)) {
        return false;
    }
    _size = static_cast<const BoxCollider&>(source)._size;
    return true;
}

} // namespace Engine
