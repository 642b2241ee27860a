#pragma once
// A capsule standing upright that moves by Move(delta): collide and slide against solid
// (non-trigger) colliders. It is also a collider itself, seen by queries and triggers.
#include "engine/physics/Collider.h"

#include <vector>

namespace Engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b)
{
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags f) { return (static_cast<int>(flags) & static_cast<int>(f)) != 0; }

class CharacterController : public Collider {
    QV_COMPONENT(CharacterController, Collider, "Engine.CharacterController")

public:
    // Moves by `delta` in steps no longer than half the radius; after each step the capsule is
    // pushed out of every solid collider it entered (in registration order, a few rounds), so
    // the part of the move along a wall is kept and the part into it is lost. Contacts within
    // skinWidth count for the flags: Below on surfaces flatter than slopeLimit, Above on
    // ceilings, Sides otherwise.
    CollisionFlags Move(const Vector3& delta);

    float radius() const { return _radius; }
    void SetRadius(float r);
    float height() const { return _height; }
    void SetHeight(float h);
    float slopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    float skinWidth() const { return _skinWidth; }
    void SetSkinWidth(float w) { _skinWidth = w; }
    // Whether the last Move touched ground below.
    bool isGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return _flags; }
    // The last Move's displacement over the frame time.
    Vector3 velocity() const { return _velocity; }

    WorldShape ComputeWorldShape() const override;
    void ReadFields(const Json& j) override;
    void WriteFields(Json& j) const override;

private:
    WorldShape ShapeAt(const Vector3& position) const;

    float _radius = 0.5f;
    float _height = 2.0f;
    float _slopeLimit = 45.0f;
    float _skinWidth = 0.08f;
    CollisionFlags _flags = CollisionFlags::None;
    Vector3 _velocity{0.0f};
};

} // namespace Engine
