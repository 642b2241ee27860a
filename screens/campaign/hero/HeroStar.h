#pragma once
// A row of star images showing a hero's star count. Counts beyond the row wrap into tiers: the
// first stars of the row take the next tier's sprite.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game {

class HeroStar : public Engine::Component {
    QV_COMPONENT(HeroStar, Engine::Component, "Game.HeroStar")
    QV_FIELDS(imgStars, isAlignCenter)

public:
    std::vector<Engine::Ref<Engine::Image>> imgStars;
    // Centres the shown stars around the row's origin.
    bool isAlignCenter = true;

    int star() const { return _star; }
    void SetStar(int star);

private:
    void _redraw();

    int _star = 0;
};

} // namespace Game
