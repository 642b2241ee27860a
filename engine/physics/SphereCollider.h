#pragma once
// A sphere around the collider's centre; the radius scales with the largest world scale axis.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
    QV_COMPONENT(SphereCollider, Collider, "Engine.SphereCollider")

public:
    float radius() const { return _radius; }
    void SetRadius(float r);
    WorldShape ComputeWorldShape() const override;
    void ReadFields(const Json& j) override;
    void WriteFields(Json& j) const override;
    bool CopyFieldsFrom(const Object& source) override;

private:
    float _radius = 0.5f;
};

} // namespace Engine
