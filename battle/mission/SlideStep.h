#pragma once
// One frame of a scripted door's slide: eases toward the target by spherical interpolation of the
// positions and snaps onto it once the frame's step passes the distance left.
#include "engine/Transform.h"
#include "engine/physics/Bounds.h"

#include <optional>

namespace Game {

// True once it arrived; `rescan` (with bounds) then has the path finder rescan them.
bool SlideStep(Engine::Transform& transform, const Engine::Vector3& target, float speed, bool rescan,
    const std::optional<Engine::Bounds>& bounds);

} // namespace Game
