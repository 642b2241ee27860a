#pragma once
// Called by a trap once for every target found in its damage box.
#include "engine/Component.h"

namespace Game {

class ITrapDamageEffect : public Engine::Component {
    QV_COMPONENT(ITrapDamageEffect, Engine::Component, "Game.ITrapDamageEffect")

public:
    virtual void DoTrapDamage() = 0;
};

} // namespace Game
