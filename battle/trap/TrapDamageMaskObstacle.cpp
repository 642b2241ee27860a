/*
 * Limits a damage box to the area measured in Awake by intersecting the two along the box's axes.
 * The area is not measured again, so later calls to ApplyMask use the position and size found
 * then.
 */
#include "battle/trap/TrapDamageMaskObstacle.h"

#include "battle/trap/TrapObstacleReach.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Game {

QV_REGISTER_TYPE(ITrapDamageMask)
QV_REGISTER_TYPE(TrapDamageMaskObstacle)

void TrapDamageMaskObstacle::Awake()
{
    const TrapObstacleReach reach = TrapObstacleReach::Measure(*transform(), maskExtentsMin, maskExtentsMax);
    _maskRealPosition = reach.position;
    _maskRealHalfExtents = reach.halfExtents;
}

void TrapDamageMaskObstacle::ApplyMask(Engine::Vector3& worldPos, Engine::Quaternion& worldRot, Engine::Vector3& worldHalf)
{
    using namespace Engine::Math;
    const Engine::Vector3 boxForward = worldRot * kForward;
    const Engine::Vector3 maskForward = transform()->rotation() * kForward;
    const Engine::Quaternion toMask = FromToRotation(boxForward, maskForward);
    const Engine::Vector3& h = _maskRealHalfExtents;
    // The mask's half sizes in the box's axes: the largest reach of its corners.
    Engine::Vector3 k{0.0f};
    for (const Engine::Vector3& corner : {Engine::Vector3(h.x, h.y, h.z), Engine::Vector3(-h.x, h.y, h.z),
             Engine::Vector3(-h.x, h.y, -h.z), Engine::Vector3(h.x, h.y, -h.z)}) {
        for (const Engine::Vector3& c : {corner, -corner}) {
            const Engine::Vector3 turned = toMask * c;
            k = {std::max(k.x, std::fabs(turned.x)), std::max(k.y, std::fabs(turned.y)), std::max(k.z, std::fabs(turned.z))};
        }
    }
    const Engine::Vector3 o = FromToRotation(boxForward, kForward) * (_maskRealPosition - worldPos);
    // The overlap is relative to the box's centre. On x, a box half of 2 and a mask at 1.5 with
    // half 1 give 0.5 to 2, so the centre moves by 1.25 and the half becomes 0.75.
    const Engine::Vector3 lo = glm::max(-worldHalf, o - k);
    const Engine::Vector3 hi = glm::min(worldHalf, o + k);
    if (lo.x < hi.x && lo.y < hi.y && lo.z < hi.z) {
        worldPos = worldPos + worldRot * ((lo + hi) / 2.0f);
        worldHalf = (hi - lo) / 2.0f;
    } else {
        // TrapCommon drops a box with zero half sizes, so nobody is hurt.
        worldHalf = kZero; // touching counts as apart
    }
}

} // namespace Game
