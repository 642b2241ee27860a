/*
 * Moves an upright capsule by stepping it forward and pushing it out of what it entered. Move
 * gathers the nearby solids once, tests trial positions against that list, and writes the
 * transform only after the last step.
 */
#include "engine/physics/CharacterController.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeMath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {

QV_REGISTER_TYPE(CharacterController)

namespace {

// Bounds the work of one long move: past this count the steps grow longer instead of more
// numerous.
constexpr int kMaxSteps = 64;
// Leaving one collider can push the capsule into another, as in a corner, so the list is gone
// through again until a round pushes nothing.
constexpr int kResolveRounds = 4;

} // namespace

void CharacterController::SetRadius(float r)
{
    _radius = r;
    ShapeChanged();
}

void CharacterController::SetHeight(float h)
{
    _height = h;
    ShapeChanged();
}

WorldShape CharacterController::ComputeWorldShape() const
{
    return CapsuleCollider::MakeWorldCapsule(*transform(), center(), _radius, _height, 1);
}

// The transform stays at the start while Move tries positions, so the capsule is computed there
// and shifted by the difference.
WorldShape CharacterController::ShapeAt(const Vector3& position) const
{
    WorldShape s = ComputeWorldShape();
    const Vector3 shift = position - transform()->position();
    s.p0 += shift;
    s.p1 += shift;
    return s;
}

CollisionFlags CharacterController::Move(const Vector3& delta)
{
    Transform* t = transform();
    const Vector3 start = t->position();
    _flags = CollisionFlags::None;
    // A NaN or infinite delta leaves position and velocity as they were and only clears the flags;
    // it must not reach the step count or the transform.
    if (!(std::isfinite(delta.x) && std::isfinite(delta.y) && std::isfinite(delta.z))) {
        return _flags;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Refresh();
    const WorldShape here = ComputeWorldShape();
    Bounds area = here.aabb();
    area.Encapsulate(Bounds(here.aabb().center + delta, here.aabb().size()));
    // Expand splits this over both sides: the default skin of 0.08 adds 0.13 to each, enough to
    // gather contacts within the skin.
    area.Expand(2.0f * _skinWidth + 0.1f);
    const std::span<const int> nearby = world.GatherSolids(area, this);

    const float length = glm::length(delta);
    // The floor keeps the division below finite when the radius is zero.
    const float stepLength = std::max(here.radius * 0.5f, 1e-3f);
    // Radius 0.5 allows steps of 0.25, so a move of length 1 takes 4. A zero delta still takes one
    // step, which refreshes the flags of a standing character.
    const int steps = std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, kMaxSteps);
    const Vector3 step = delta / static_cast<float>(steps);
    // The y of a unit normal is the cosine of the surface's slope: a limit of 45 degrees gives
    // about 0.707, and flatter ground lies above that.
    const float groundCos = std::cos(_slopeLimit * Math::kDeg2Rad);
    Vector3 position = start;
    for (int i = 0; i < steps; ++i) {
        position += step;
        for (int round = 0; round < kResolveRounds; ++round) {
            bool pushed = false;
            for (const int index : nearby) {
                Vector3 normal;
                float depth;
                if (!ShapeMath::CapsulePenetration(ShapeAt(position), world.ShapeOf(index), _skinWidth, normal, depth)) {
                    continue;
                }
                if (normal.y >= groundCos) {
                    _flags = _flags | CollisionFlags::Below;
                } else if (normal.y <= -groundCos) {
                    _flags = _flags | CollisionFlags::Above;
                } else {
                    _flags = _flags | CollisionFlags::Sides;
                }
                // A contact without positive depth sets its flag but moves nothing. After a push,
                // the next collider is tested at the new position.
                if (depth > 0.0f) {
                    position += normal * depth;
                    pushed = true;
                }
            }
            if (!pushed) {
                break;
            }
        }
    }
    t->SetPosition(position);
    const float dt = Time::deltaTime();
    // Uses the distance really covered, so motion lost against a wall does not count. Without
    // frame time the velocity is zero.
    _velocity = dt > 0.0f ? (position - start) / dt : Vector3(0.0f);
    return _flags;
}

void CharacterController::ReadFields(const Json& j)
{
    JsonDetail::ReadField(j, "radius", _radius);
    JsonDetail::ReadField(j, "height", _height);
    JsonDetail::ReadField(j, "slopeLimit", _slopeLimit);
    JsonDetail::ReadField(j, "skinWidth", _skinWidth);
    Super::ReadFields(j);
}

void CharacterController::WriteFields(Json& j) const
{
    Super::WriteFields(j);
    JsonDetail::WriteField(j, "radius", _radius);
    JsonDetail::WriteField(j, "height", _height);
    JsonDetail::WriteField(j, "slopeLimit", _slopeLimit);
    JsonDetail::WriteField(j, "skinWidth", _skinWidth);
}

} // namespace Engine
