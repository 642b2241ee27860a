#pragma once
// One flying reward icon: a slightly curved path to its counter in unscaled time, then it
// reports its landing and is gone.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"

#include <functional>

namespace Game {

class CurrencyFly : public Engine::Component {
    QV_COMPONENT(CurrencyFly, Engine::Component, "Game.CurrencyFly")

public:
    static constexpr float RatioMin = 0.1f;
    static constexpr float RatioMax = 0.18f;
    static constexpr float ForbiddenAngle = 20.0f;

    void Fly(Engine::Vector3 endPos, float flyTime, int totoalCount, int index, std::function<void()> completeFunc);

    // The middle point of a path from start to end, bent by angle degrees about z.
    static Engine::Vector3 PathMiddle(Engine::Vector3 start, Engine::Vector3 end, float angle, float ratio);
    // A random angle inside the icon's sector of the fan.
    static float SectorAngle(int totalCount, int index, float forbiddenAngle);
};

} // namespace Game
