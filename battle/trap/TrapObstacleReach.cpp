/*
 * Casts one ray along each of the object's six local directions and shortens the configured
 * extents to what the rays hit. The box that remains is then given as a world centre and half
 * sizes, which is why all six cuts must come before the last two sums.
 */
#include "battle/trap/TrapObstacleReach.h"

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "hero/squad/PlayerController.h"

namespace Game {

TrapObstacleReach TrapObstacleReach::Measure(
    const Engine::Transform& from, const Engine::Vector3& extentsMin, const Engine::Vector3& extentsMax)
{
    using namespace Engine::Math;
    const Engine::Vector3 p = from.position();
    const Engine::Quaternion r = from.rotation();
    const PlayerController* squad = PlayerController::getInstance();
    const int obstacles = squad != nullptr ? squad->obstacleLayer : 0;
    TrapObstacleReach reach;
    reach.min = extentsMin;
    reach.max = extentsMax;
    const auto cut = [&](float& extent, const Engine::Vector3& axis) {
        // A side without extent casts no ray and keeps its configured value.
        if (extent <= 0.0f) {
            return;
        }
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(p, r * axis, hit, extent, obstacles)) {
            extent = Distance(p, hit.point);
        }
    };
    cut(reach.min.x, kLeft);
    cut(reach.min.y, kDown);
    cut(reach.min.z, kBack);
    cut(reach.max.x, kRight);
    cut(reach.max.y, kUp);
    cut(reach.max.z, kForward);
    // The centre moves away from the shorter side: with 1 left and 4 right, it lies 1.5 to the
    // right and the half size is 2.5.
    reach.position = p + r * ((reach.max - reach.min) / 2.0f);
    reach.halfExtents = (reach.max + reach.min) / 2.0f;
    return reach;
}

} // namespace Game
