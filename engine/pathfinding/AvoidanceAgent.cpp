#include "engine/pathfinding/AvoidanceAgent.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

QV_REGISTER_TYPE(AvoidanceAgent)

namespace {

// Below it a part's square could underflow.
constexpr float kSmallestReach = 1e-18f;

struct Agents {
    std::vector<AvoidanceAgent*> enabled; // in the order they were enabled
    uint64_t nextOrder = 1;
};

Agents& Registry()
{
    static Agents agents;
    return agents;
}

} // namespace

void AvoidanceAgent::OnEnable()
{
    _order = Registry().nextOrder++;
    Registry().enabled.push_back(this);
}

void AvoidanceAgent::OnDisable() { std::erase(Registry().enabled, this); }

void AvoidanceAgent::SetTarget(const Vector3& position, float speed, float maxSpeed)
{
    _target = position;
    _speed = speed;
    _maxSpeed = maxSpeed;
    _hasTarget = true;
}

Vector3 AvoidanceAgent::CalculateMovementDelta(float deltaTime) const
{
    if (!(deltaTime > 0.0f)) {
        return Vector3(0.0f);
    }
    const Vector3 p = transform()->position();
    Vector3 desired(0.0f);
    if (_hasTarget && _speed > 0.0f) {
        const Vector3 to(_target.x - p.x, 0.0f, _target.z - p.z);
        const float distance = glm::length(to);
        if (distance > 0.0f) {
            desired = to / distance * std::min(_speed, distance / deltaTime);
        }
    }
    Vector3 separation(0.0f);
    for (const AvoidanceAgent* other : Registry().enabled) {
        if (other == this) {
            continue;
        }
        const Vector3 q = other->transform()->position();
        if (p.y > q.y + other->height || q.y > p.y + height) {
            continue;
        }
        const Vector3 off(p.x - q.x, 0.0f, p.z - q.z);
        const float reach = radius + other->radius;
        // Most neighbours are out of reach along one axis already, and then in the plane too: a
        // rounded length is never below one of its parts (squares that do not underflow).
        if (reach >= kSmallestReach && (std::abs(off.x) >= reach || std::abs(off.z) >= reach)) {
            continue;
        }
        const float distance = glm::length(off);
        if (distance >= reach) {
            continue;
        }
        Vector3 away = distance > 1e-6f ? off / distance : Vector3(_order > other->_order ? 1.0f : -1.0f, 0.0f, 0.0f);
        separation += away * ((reach - distance) * 0.5f / deltaTime);
    }
    const float limit = _maxSpeed > 0.0f ? _maxSpeed : std::max(_speed, 0.0f);
    return Math::ClampMagnitude(desired + separation, limit) * deltaTime;
}

} // namespace Engine
