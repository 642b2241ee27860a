#pragma once
// A currency-like reward (coin, diamond, aether, iron, action points, experience): its amount;
// the icon belongs to the widget's template.
#include "engine/ui/Graphic.h"
#include "screens/economy/reward/DropRewardComp.h"

namespace Game {

class DropRewardCompCurrency : public DropRewardComp {
    QV_COMPONENT(DropRewardCompCurrency, DropRewardComp, "Game.DropRewardCompCurrency")
    QV_FIELDS(txtValue)

public:
    Engine::Ref<Engine::Graphic> txtValue;

protected:
    void _draw(const ExtraDropInstance& drop) override;
};

} // namespace Game
