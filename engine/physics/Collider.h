#pragma once
// Base of the colliders: a volume on an object, on the object's layer, solid or a trigger.
// Enabled colliders on active objects take part in queries and trigger contacts; their world
// volume follows the transforms as they are at the moment of each query.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class Rigidbody;

class Collider : public Component {
    QV_COMPONENT(Collider, Component, "Engine.Collider")

public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Centre of the volume in the object's local space.
    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& c);
    int layer() const;
    // World axis-aligned bounds at the current transforms.
    Bounds bounds() const;
    // The rigid body on this object or the nearest above it, or null.
    Rigidbody* attachedRigidbody() const;
    // World volume at the current transforms.
    virtual WorldShape ComputeWorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const Json& j) override;
    void WriteFields(Json& j) const override;
    bool CopyFieldsFrom(const Object&) override { return false; }

protected:
    Collider() = default;
    // Call after a change of size: the broad phase and trigger contacts look again.
    void ShapeChanged();
    // The largest absolute component of the object's world scale.
    float MaxScale() const;
    // A kind's CopyFieldsFrom starts here: the fields every kind has, copied directly; false
    // when the copy goes through the JSON form instead (instantiation checked against it).
    bool CopySharedFields(const Object& source);

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    Vector3 _center{0.0f};
    int _slot = -1; // in the physics world while enabled
};

} // namespace Engine
