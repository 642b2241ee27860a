#pragma once
// An equipment reward: quality frame, type and sub-type tags and the picture.
#include "engine/ui/Image.h"
#include "progression/MgrEquip.h"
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

    // The quality frames, type tag, picture and sub-type tag of a piece (quality 0 reads as 1).
    static void DrawEquip(const MgrEquip::EquipTemplate& tmpl, int quality, Engine::Image* qualityBase,
        Engine::Image* qualityHigh, Engine::Image* tag, Engine::Image* icon, Engine::Image* subType);

protected:
    void _draw(const ExtraDropInstance& drop) override;
};

} // namespace Game
