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

    struct EquipFace {
        Engine::Image* qualityBase = nullptr;
        Engine::Image* qualityHigh = nullptr;
        Engine::Image* tag = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Image* subTypeTag = nullptr;
    };
    // Draws an equipment reward (template paramA, quality paramB, 0 counting as 1) on the face;
    // its template, or null when there is none.
    static const MgrEquip::EquipTemplate* DrawEquipFace(const ExtraDropInstance& drop, const EquipFace& face);

protected:
    void _draw(const ExtraDropInstance& drop) override;
};

} // namespace Game
