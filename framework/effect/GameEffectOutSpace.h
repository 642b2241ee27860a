#pragma once
// An effect placed at a transform the caller gives before each creation.
#include "framework/effect/GameEffect.h"

namespace Game {

class GameEffectOutSpace : public GameEffect {
public:
    enum class EffectPosition : int {
        Pos_LocalSpace = 0,
        Pos_WorldSpace = 1,
    };

    EffectPosition posSpace = EffectPosition::Pos_LocalSpace;
    QV_JSON(GameEffectOutSpace, prefab, playDuration, usePoolCache, instanceAmountLimit, scale1, scale2, posSpace)

    void SetPlayTransform(Engine::Transform* transform) { _playTransform.Reset(transform); }
    Engine::GameObject* CreateEffect() override;

private:
    Engine::Ref<Engine::Transform> _playTransform;
};

} // namespace Game
