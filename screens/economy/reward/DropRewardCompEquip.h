#pragma once
// An equipment reward: quality frame, type and sub-type tags and the picture.
#include "engine/ui/Image.h"
#include "screens/economy/reward/DropRewardComp.h"

namespace Game {

class DropRewardCompEquip : public DropRewardComp {
    QV_COMPONENT(DropRewardCompEquip, DropRewardComp, "Game.DropRewardCompEquip")
    QV_FIELDS(imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag)

public:
    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;

protected:
    void _draw(const ExtraDropInstance& drop) override;
};

} // namespace Game
