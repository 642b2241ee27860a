/*
 * Maps a range type to a physics overlap query at the transform's position.
 */
#include "battle/mission/TriggerRange.h"

#include "engine/Transform.h"
#include "engine/physics/Physics.h"

namespace Game {

std::optional<int> OverlapTriggerRange(const Engine::Transform& at, int rangeType, float rangeA, float rangeB,
    int layer, std::span<Engine::Collider*> found)
{
    switch (rangeType) {
    case TriggerRange_Sphere:
        return Engine::Physics::OverlapSphereNonAlloc(at.position(), rangeA, found, layer);
    case TriggerRange_Box:
        // Half extents: rangeA 6 and rangeB 4 give a box 6 by 4 and 2 high, turned with the
        // transform.
        return Engine::Physics::OverlapBoxNonAlloc(at.position(), {rangeA * 0.5f, 1.0f, rangeB * 0.5f}, found,
            at.rotation(), layer);
    default:
        return std::nullopt;
    }
}

} // namespace Game
