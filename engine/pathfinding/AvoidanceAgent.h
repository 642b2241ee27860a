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
//
// The neighbours are found in a grid of buckets kept current as agents move (an agent that moved
// earlier in the frame is found where it is now) and their pushes are summed in the order the
// agents were enabled, so the result is bit for bit that of testing every agent.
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
    // The same delta from testing every enabled agent: the reference the grid answers as.
    Vector3 CalculateMovementDeltaByScan(float deltaTime) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 _target{0.0f};
    float _speed = 0.0f;
    float _maxSpeed = 0.0f;
    bool _hasTarget = false;
    uint64_t _order = 0;
    int _slot = -1; // in the grid, while enabled

    Vector3 Desired(const Vector3& p, float deltaTime) const;
    void AddPush(const Vector3& p, const AvoidanceAgent& other, float deltaTime, Vector3& separation) const;
    Vector3 Limited(const Vector3& desired, const Vector3& separation, float deltaTime) const;
    friend struct AvoidanceGrid;
};

} // namespace Engine
