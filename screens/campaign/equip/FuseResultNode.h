#pragma once
// One piece drawn in the fuse result, at a quality given by the presentation.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "progression/EquipData.h"

namespace Game {

class FuseResultNode : public Engine::Component {
    QV_COMPONENT(FuseResultNode, Engine::Component, "Game.FuseResultNode")
    QV_FIELDS(imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag, txtLevel)

public:
    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;
    // Its parent is the level badge.
    Engine::Ref<Engine::Graphic> txtLevel;

    void ShowEquip(const EquipData& eqData, int quality, bool showLevel);
};

} // namespace Game
