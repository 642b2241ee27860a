#pragma once
// A number on a buff effect object: the hit points a max-health buff adds to the hero it sits on.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace Skill {
class Buff;
} // namespace Skill

namespace Game {

class BuffEffectShower : public Engine::Component {
    QV_COMPONENT(BuffEffectShower, Engine::Component, "Game.BuffEffectShower")

public:
    Engine::Ref<Engine::Graphic> desc;
    QV_FIELDS(desc)

    // Called for each effect object a buff attaches that carries this component; other buffs
    // than max health show nothing.
    void Show(const Skill::Buff& bf);
};

} // namespace Game
