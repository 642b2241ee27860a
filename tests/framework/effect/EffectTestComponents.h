#pragma once
// Components that carry effect descriptors, as bullets and heroes do.
#include "engine/Component.h"
#include "framework/effect/GameEffectSpace.h"
#include "hero/bomb/BombEffect.h"

namespace EffectTests {

class EffectOwner : public Engine::Component {
    QV_COMPONENT(EffectOwner, Engine::Component, "Test.EffectOwner")

public:
    Game::GameEffectSpace effect;
    QV_FIELDS(effect)
};

class ProbeBomb : public Game::BombEffect {
    QV_COMPONENT(ProbeBomb, Game::BombEffect, "Test.ProbeBomb")

public:
    int bombs = 0;

protected:
    void OnBomb() override { ++bombs; }
};

} // namespace EffectTests
