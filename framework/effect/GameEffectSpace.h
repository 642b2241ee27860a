#pragma once
// An effect placed at a transform set on the template: as its child, or at its world place.
#include "framework/effect/GameEffect.h"

namespace Game {

class GameEffectSpace : public GameEffect {
public:
    enum class EffectPosition : int {
        Pos_LocalSpace = 0,
        Pos_WorldSpace = 1,
    };

    Engine::Ref<Engine::Transform> playTransform;
    EffectPosition posSpace = EffectPosition::Pos_LocalSpace;
    QV_JSON(GameEffectSpace, prefab, playDuration, usePoolCache, instanceAmountLimit, scale1, scale2, playTransform,
        posSpace)

    Engine::GameObject* CreateEffect() override;
};

} // namespace Game
