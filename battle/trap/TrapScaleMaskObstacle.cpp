/*
 * Measures the free space around the trap once per enable and shrinks the visual by the same share
 * on each axis. OnDisable clears the flag that Update sets, so a trap moved while disabled is
 * measured anew at its next enable.
 */
#include "battle/trap/TrapScaleMaskObstacle.h"

#include "battle/trap/TrapObstacleReach.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <cstdio>

namespace Game {

QV_REGISTER_TYPE(TrapScaleMaskObstacle)

void TrapScaleMaskObstacle::OnDisable() { _isInited = false; }

void TrapScaleMaskObstacle::Update()
{
    if (_isInited) {
        return;
    }
    _isInited = true;
    const TrapObstacleReach reach = TrapObstacleReach::Measure(*transform(), maskExtentsMin, maskExtentsMax);
    _maskRealPosition = reach.position;
    _maskRealHalfExtents = reach.halfExtents;
    _maskRealExtents = reach.max + reach.min;
    const Engine::Vector3 configured = maskExtentsMax + maskExtentsMin;
    Engine::Vector3 scale = targetScale;
    for (int axis = 0; axis < 3; ++axis) {
        // An axis with no configured extent keeps its target scale, which also avoids dividing by
        // zero. Otherwise, a configured length of 4 cut to 2 turns a target scale of 3 into 1.5.
        if (configured[axis] > 0.0f) {
            scale[axis] = targetScale[axis] * _maskRealExtents[axis] / configured[axis];
        }
    }
    _maskScale = scale;
    if (Engine::Transform* visual = target.get()) {
        visual->SetLocalScale(scale);
    }
    char line[96];
    std::snprintf(line, sizeof line, " scaled to %.2f %.2f %.2f", scale.x, scale.y, scale.z);
    Engine::Debug::Log("TrapScaleMaskObstacle " + gameObject()->name() + line);
}

} // namespace Game
