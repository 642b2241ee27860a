#pragma once
// One icon of an action-point purchase: flies into the counter in game time and goes back to
// its pool.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"

namespace Game {

class AcPointFly : public Engine::Component {
    QV_COMPONENT(AcPointFly, Engine::Component, "AcPointFly")

public:
    static constexpr float RatioMin = 0.05f;
    static constexpr float RatioMax = 0.18f;
    static constexpr float ForbiddenAngle = 20.0f;

    void Fly(Engine::Vector3 endPos, float flyTime, int totalCount, int index);
};

} // namespace Game
