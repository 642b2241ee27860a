#pragma once
// A hero-soul reward: the souls, the hero's quality frame, picture and starting stars.
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "screens/campaign/hero/HeroStar.h"
#include "screens/economy/reward/DropRewardComp.h"

namespace Game {

class DropRewardCompHeroSoul : public DropRewardComp {
    QV_COMPONENT(DropRewardCompHeroSoul, DropRewardComp, "Game.DropRewardCompHeroSoul")
    QV_FIELDS(txtValue, imgQuality, imgIcon, heroStar)

public:
    Engine::Ref<Engine::Graphic> txtValue;
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<HeroStar> heroStar;

protected:
    void _draw(const ExtraDropInstance& drop) override;
};

} // namespace Game
