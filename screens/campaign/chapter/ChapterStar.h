#pragma once
// A chapter's row of stars. The win view shows the stars just won with a staggered appearance.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

#include <vector>

namespace Game {

class ChapterStar : public Engine::Component {
    QV_COMPONENT(ChapterStar, Engine::Component, "Game.ChapterStar")
    QV_FIELDS(stars, starAppearInterval)

public:
    // One node per star, in order.
    std::vector<Engine::Ref<Engine::GameObject>> stars;
    // Unscaled seconds between two stars appearing.
    float starAppearInterval = 0.2f;

    void DoStarShow(int star);
    void Update() override;

    int shownStar() const { return _shown; }

private:
    int _target = 0;
    int _shown = 0;
    float _tick = 0.0f;
};

} // namespace Game
