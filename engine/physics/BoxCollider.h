#pragma once
// A box of `size` around the collider's centre, turned and scaled with the object.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
    QV_COMPONENT(BoxCollider, Collider, "Engine.BoxCollider")

public:
    Vector3 size() const { return _size; }
    void SetSize(const Vector3& s);
    WorldShape ComputeWorldShape() const override;
    void ReadFields(const Json& j) override;
    void WriteFields(Json& j) const override;
    bool CopyFieldsFrom(const Object& source) override;

private:
    Vector3 _size{1.0f};
};

} // namespace Engine
