/*
 * Traces the bounce path of a shot with repeated raycasts, and works out one avoidance step for a
 * moving agent. Neither helper keeps state of its own; results go into the caller's references,
 * and the by-value path overload wraps the other.
 */
#include "framework/runtime/UtilFunctions.h"

#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/physics/Physics.h"

#include <algorithm>

using Engine::Vector3;

namespace {
Vector3 Flat(Vector3 v)
{
    v.y = 0.0f;
    return v;
}
} // namespace

std::vector<Vector3> UtilFunctions::CreateReboundPoints(const Vector3& muzzlePos, const Vector3& muzzleDirection,
    float yPos, int reboundCount, int obstacleLayer, float maxLength)
{
    std::vector<Vector3> points;
    CreateReboundPoints(muzzlePos, muzzleDirection, yPos, reboundCount, obstacleLayer, maxLength, points);
    return points;
}

void UtilFunctions::CreateReboundPoints(const Vector3& muzzlePos, const Vector3& muzzleDirection, float yPos,
    int reboundCount, int obstacleLayer, float maxLength, std::vector<Vector3>& points)
{
    points.clear();
    points.emplace_back(muzzlePos.x, yPos, muzzlePos.z);
    // A negative count casts nothing and leaves just the start point in the list.
    if (reboundCount < 0) {
        return;
    }
    // The casts run from the muzzle's own height; yPos changes the returned points, not the rays.
    Vector3 origin = muzzlePos;
    Vector3 direction = Flat(muzzleDirection);
    // One cast more than the rebounds: a count of 2 casts up to three times and gives at most four
    // points with the start.
    for (int i = 0; i <= reboundCount; ++i) {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(origin, direction, hit, maxLength, obstacleLayer)) {
            Vector3 far = origin + Engine::Math::Normalize(direction) * maxLength;
            far.y = yPos;
            points.push_back(far);
            break;
        }
        points.emplace_back(hit.point.x, yPos, hit.point.z);
        origin = hit.point;
        // Flattened again, since a sloped surface would tilt the reflected ray up or down.
        direction = Flat(Engine::Math::Reflect(direction, hit.normal));
    }
}

bool UtilFunctions::GetRvoPosition(const Vector3& currentPosition, const Vector3& target, Vector3& rvoPosition,
    Engine::AvoidanceAgent& rvoController, float speed, float deltaTime)
{
    rvoPosition = currentPosition;
    const float distance = Engine::Math::Distance(currentPosition, target);
    if (distance < rvoController.radius) {
        return false;
    }
    // Capped by the distance so the step cannot overshoot: speed 5 over 0.02 s moves 0.1, but only
    // 0.05 when the target is that near.
    rvoPosition = currentPosition + Engine::Math::Normalize(target - currentPosition) * std::min(distance, speed * deltaTime);
    rvoController.SetTarget(rvoPosition, 0.0f, speed);
    rvoPosition += rvoController.CalculateMovementDelta(deltaTime) * 0.5f;
    return true;
}
