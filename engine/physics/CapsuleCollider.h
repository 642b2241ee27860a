#pragma once
// A capsule: `height` end to end (never less than the diameter) along a local axis
// (direction 0 = X, 1 = Y, 2 = Z), with `radius`.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
    QV_COMPONENT(CapsuleCollider, Collider, "Engine.CapsuleCollider")

public:
    float radius() const { return _radius; }
    void SetRadius(float r);
    float height() const { return _height; }
    void SetHeight(float h);
    int direction() const { return _direction; }
    void SetDirection(int axis);
    WorldShape ComputeWorldShape() const override;
    void ReadFields(const Json& j) override;
    void WriteFields(Json& j) const override;
    // Instantiate copies the fields as reading their JSON form would, without building it.
    bool CopyFieldsFrom(const Object& source) override;

    // The world capsule of a local one on `t` (shared with the character controller).
    static WorldShape MakeWorldCapsule(const Transform& t, const Vector3& center, float radius, float height, int axis);

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Engine
