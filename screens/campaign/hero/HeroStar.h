#pragma once
// A hero's stars as a row of star nodes.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

#include <vector>

namespace Game {

class HeroStar : public Engine::Component {
    QV_COMPONENT(HeroStar, Engine::Component, "Game.HeroStar")
    QV_FIELDS(stars)

public:
    std::vector<Engine::Ref<Engine::GameObject>> stars;

    int star() const { return _star; }
    void SetStar(int value);

private:
    int _star = 0;
};

} // namespace Game
