/*
 * Moves a transform one frame toward a target and reports arrival.
 */
#include "battle/mission/SlideStep.h"

#include "engine/Time.h"
#include "engine/pathfinding/PathFinder.h"

#include <cmath>

namespace Game {

bool SlideStep(Engine::Transform& transform, const Engine::Vector3& target, float speed, bool rescan,
    const std::optional<Engine::Bounds>& bounds)
{
    const float step = Engine::Time::deltaTime() * std::fabs(speed);
    const Engine::Vector3 position = transform.position();
    // The step is compared as a distance here but used below as the interpolation fraction: at 0.1
    // with 2 units left it interpolates by 0.1, and it snaps once less than 0.1 is left.
    if (step > Engine::Math::Distance(position, target)) {
        transform.SetPosition(target);
        if (rescan && bounds) {
            if (Engine::PathFinder* finder = Engine::PathFinder::active()) {
                finder->UpdateGraphs(*bounds);
            }
        }
        return true;
    }
    transform.SetPosition(Engine::Math::Slerp(position, target, step));
    return false;
}

} // namespace Game
