#pragma once
// The battle pass row that buys the rest of the current level's experience with diamonds.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace Game {

class BattlePassBuyExp : public Engine::Component {
    QV_COMPONENT(BattlePassBuyExp, Engine::Component, "Game.BattlePassBuyExp")
    QV_FIELDS(txtCost)

public:
    Engine::Ref<Engine::Graphic> txtCost;

    void DoShow();
    void DoBuy();

    static int Cost();
};

} // namespace Game
