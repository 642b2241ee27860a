/*
 * Samples points from far to near and reports the first one the registry accepts.
 */
#include "enemy/registry/WalkableSearch.h"

#include "enemy/registry/EnemyController.h"

WalkableSearch WalkableSearch::StepBack(const EnemyController* registry, const Engine::Vector3& origin,
    const Engine::Vector3& dir, float from, float radius, float step, float minDistance)
{
    WalkableSearch result;
    float g = from;
    // From 3 with step 1 and minDistance 1, it tries 3, 2, 1 and ends at distance 0. A step above
    // 0 is needed to end a fruitless search.
    for (; g > 0.0f && g >= minDistance && registry != nullptr; g -= step) {
        const Engine::Vector3 point = origin + dir * g;
        float groundY = 0.0f;
        if (registry->IsPositionWalkable(point, radius, groundY)) {
            result.found = true;
            result.point = point;
            result.groundY = groundY;
            break;
        }
    }
    result.distance = g;
    return result;
}
