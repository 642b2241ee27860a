/*
 * Rewrites each shot through its reference parameters: the direction is replaced, while the offset
 * is added to the aim.
 */
#include "support/ShotAdjust.h"

namespace TestSupport {

QV_REGISTER_TYPE(ShotAdjust)

void ShotAdjust::DoCaculate(Engine::Vector3& /*muzzlePosition*/, Engine::Vector3& muzzleDirection,
    const Engine::Transform* /*target*/, Engine::Vector3& targetPosition)
{
    ++calls;
    muzzleDirection = direction;
    targetPosition = targetPosition + aimOffset;
}

} // namespace TestSupport
