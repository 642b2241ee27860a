/*
 * Ties a collider to the physics world: enabling registers it, disabling takes it out, and shape
 * changes in between mark its slot dirty. Derived kinds supply the world shape, from which the
 * bounds here are taken.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {

QV_REGISTER_TYPE(Collider)

void Collider::SetIsTrigger(bool trigger)
{
    if (_isTrigger != trigger) {
        _isTrigger = trigger;
        ShapeChanged();
    }
}

void Collider::SetCenter(const Vector3& c)
{
    _center = c;
    ShapeChanged();
}

bool Collider::CopySharedFields(const Object& source)
{
    // Tested before this class writes its own fields, so on false the trigger flag and centre are
    // still untouched.
    if (!JsonDetail::DirectRecordCopy() || !Component::CopyFieldsFrom(source)) {
        return false;
    }
    const auto& from = static_cast<const Collider&>(source);
    // The setters also report the change for a registered collider, which plain assignment would
    // not.
    SetIsTrigger(from.isTrigger());
    SetCenter(from.center());
    return true;
}

int Collider::layer() const { return gameObject() ? gameObject()->layer() : 0; }

Bounds Collider::bounds() const { return ComputeWorldShape().aabb(); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() { PhysicsWorld::Get().Unregister(this); }

void Collider::ShapeChanged()
{
    // A negative slot means the collider is not registered, so there is no entry to mark.
    if (_slot >= 0) {
        PhysicsWorld::Get().MarkDirty(_slot);
    }
}

float Collider::MaxScale() const
{
    const Vector3 s = glm::abs(transform()->lossyScale());
    // Scale (-4, 1, 2) gives 4, as mirroring does not change size.
    return std::max({s.x, s.y, s.z});
}

void Collider::ReadFields(const Json& j)
{
    Super::ReadFields(j);
    JsonDetail::ReadField(j, "isTrigger", _isTrigger);
    JsonDetail::ReadField(j, "center", _center);
    // One report covers both fields, and also the sizes that derived kinds read before calling
    // this.
    ShapeChanged();
}

void Collider::WriteFields(Json& j) const
{
    Super::WriteFields(j);
    JsonDetail::WriteField(j, "isTrigger", _isTrigger);
    JsonDetail::WriteField(j, "center", _center);
}

} // namespace Engine
