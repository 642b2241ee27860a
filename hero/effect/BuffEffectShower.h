#pragma once
// A number on a buff effect object: the hit points a max-health buff adds. Shows nothing yet; the
// hero displays fill it in.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Skill {
class Buff;
} // namespace Skill

namespace Game {

class BuffEffectShower : public Engine::Component {
    QV_COMPONENT(BuffEffectShower, Engine::Component, "Game.BuffEffectShower")

public:
    // Called for each effect object a buff attaches that carries this component.
    void Show(const Skill::Buff& bf);
};

} // namespace Game
