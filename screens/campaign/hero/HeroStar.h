#pragma once
// A hero's star count on a row of stars.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Game {

class HeroStar : public Engine::Component {
    QV_COMPONENT(HeroStar, Engine::Component, "Game.HeroStar")

public:
    int star() const { return _star; }
    void SetStar(int star) { _star = star; }

private:
    int _star = 0;
};

} // namespace Game
