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
    // The same into a list the caller keeps, so a shot every few frames reuses its storage.
    static void CreateReboundPoints(const Engine::Vector3& muzzlePos, const Engine::Vector3& muzzleDirection, float yPos,
        int reboundCount, int obstacleLayer, float maxLength, std::vector<Engine::Vector3>& points);
    // One step toward the target with local avoidance; false (position unchanged) when the
    // target lies inside the agent's radius.
    static bool GetRvoPosition(const Engine::Vector3& currentPosition, const Engine::Vector3& target,
        Engine::Vector3& rvoPosition, Engine::AvoidanceAgent& rvoController, float speed, float deltaTime);
};
