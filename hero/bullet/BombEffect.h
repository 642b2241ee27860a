#pragma once
// A blast on an effect template: the effect descriptors set it off each time an instance that
// carries it is created, after placement and before its end timer. Its variants (buff ring,
// bullets, damage ring) do their work in OnBomb.
#include "engine/Component.h"
#include "framework/effect/GameShootEffect.h"

#include <optional>

namespace Game {

class BombEffect : public Engine::Component {
    QV_COMPONENT(BombEffect, Engine::Component, "Game.BombEffect")

public:
    std::optional<GameShootEffect> bombEffect;
    QV_FIELDS(bombEffect)

    virtual void DoBomb();

protected:
    virtual void OnBomb() = 0;
};

} // namespace Game
