#pragma once
// How far an area reaches from an object before the obstacles block it: each configured extent
// is cut to the nearest obstacle along its axis. What the trap masks measure.
#include "engine/Math.h"

namespace Engine {
class Transform;
}

namespace Game {

struct TrapObstacleReach {
    // The measured extents along −x, −y, −z and +x, +y, +z.
    Engine::Vector3 min{0.0f};
    Engine::Vector3 max{0.0f};
    // World centre and half sizes along the object's axes.
    Engine::Vector3 position{0.0f};
    Engine::Vector3 halfExtents{0.0f};

    static TrapObstacleReach Measure(const Engine::Transform& from, const Engine::Vector3& extentsMin,
        const Engine::Vector3& extentsMax);
};

} // namespace Game
