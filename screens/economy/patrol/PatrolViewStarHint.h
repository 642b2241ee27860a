#pragma once
// The hint of the patrol rates: the coin and experience rates at the current chapter-star count
// and at one more, a rate that grows in the highlight colour.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace Game {

class PatrolViewStarHint : public Engine::Component {
    QV_COMPONENT(PatrolViewStarHint, Engine::Component, "Game.PatrolViewStarHint")
    QV_FIELDS(txtStar, txtNextStar, txtStarCoin, txtNextStarCoin, txtStarExp, txtNextStarExp, bigColor)

public:
    Engine::Ref<Engine::Graphic> txtStar;
    Engine::Ref<Engine::Graphic> txtNextStar;
    Engine::Ref<Engine::Graphic> txtStarCoin;
    Engine::Ref<Engine::Graphic> txtNextStarCoin;
    Engine::Ref<Engine::Graphic> txtStarExp;
    Engine::Ref<Engine::Graphic> txtNextStarExp;
    Engine::Color bigColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Show();
};

} // namespace Game
