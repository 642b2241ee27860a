#pragma once
// Local avoidance: an agent of `radius` and `height` that heads for a target and is pushed
// apart from the other enabled agents it overlaps.
//
// CalculateMovementDelta(dt), from the agent's current position p, on the ground plane (y = 0):
//   desired    = toward the target at `speed`, but no further than the target in dt (none when
//                speed is 0: the agent is only pushed);
//   separation = for each other agent whose circle overlaps p's and whose height span meets
//                it, away from it by half the overlap per dt (coincident agents part along X,
//                the later enabled one toward +X);
//   delta      = (desired + separation) limited to maxSpeed (to speed when maxSpeed is not
//                above 0), times dt.
// Callers usually add half of it to the step they already took.
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>

namespace Engine {

class AvoidanceAgent : public Component {
    QV_COMPONENT(AvoidanceAgent, Component, "Engine.AvoidanceAgent")

public:
    float radius = 0.5f;
    float height = 2.0f;
    QV_FIELDS(radius, height)

    void SetTarget(const Vector3& position, float speed, float maxSpeed);
    Vector3 CalculateMovementDelta(float deltaTime) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 _target{0.0f};
    float _speed = 0.0f;
    float _maxSpeed = 0.0f;
    bool _hasTarget = false;
    uint64_t _order = 0;
};

} // namespace Engine
