#pragma once
// A chest-key reward: the amount and the key kind's picture.
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "screens/economy/reward/DropRewardComp.h"

namespace Game {

class DropRewardCompBaoxiangKey : public DropRewardComp {
    QV_COMPONENT(DropRewardCompBaoxiangKey, DropRewardComp, "Game.DropRewardCompBaoxiangKey")
    QV_FIELDS(txtValue, imgIcon)

public:
    Engine::Ref<Engine::Graphic> txtValue;
    Engine::Ref<Engine::Image> imgIcon;

protected:
    void _draw(const ExtraDropInstance& drop) override;
};

} // namespace Game
