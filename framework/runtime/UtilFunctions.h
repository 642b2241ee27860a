#pragma once
// Geometry helpers shared by warning lines and enemy moves.
#include "engine/Math.h"

#include <vector>

namespace Engine {
class AvoidanceAgent;
}

class UtilFunctions {
public:
    // The path of a ray bouncing off obstacles, flattened to height yPos: the start, one point
    // per hit, and the far point at maxLength when the last ray hits nothing.
    static std::vector<Engine::Vector3> CreateReboundPoints(const Engine::Vector3& muzzlePos,
        const Engine::Vector3& muzzleDirection, float yPos, int reboundCount, int obstacleLayer, float maxLength);
    // One step toward the target with local avoidance; false (position unchanged) when the
    // target lies inside the agent's radius.
    static bool GetRvoPosition(const Engine::Vector3& currentPosition, const Engine::Vector3& target,
        Engine::Vector3& rvoPosition, Engine::AvoidanceAgent& rvoController, float speed, float deltaTime);
};
