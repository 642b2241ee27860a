#pragma once
// One slot of the fuse page: the main piece (slot 0) or a cost piece, or the picture of the
// piece wanted there.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/MgrEquip.h"

namespace Game {

class FuseComp : public Engine::Component {
    QV_COMPONENT(FuseComp, Engine::Component, "Game.FuseComp")
    QV_FIELDS(nodeEquip, imgQualityBase, imgQualityHigh, nodeIsEquiped, txtLevel, imgTag, imgIcon, subTypeTag,
        nodeHintEquip, hintImgQualityBase, hintImgQualityHigh, hintImgTag, hintImgIcon)

public:
    Engine::Ref<Engine::RectTransform> nodeEquip;
    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::RectTransform> nodeIsEquiped;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;
    Engine::Ref<Engine::RectTransform> nodeHintEquip;
    Engine::Ref<Engine::Image> hintImgQualityBase;
    Engine::Ref<Engine::Image> hintImgQualityHigh;
    Engine::Ref<Engine::Image> hintImgTag;
    Engine::Ref<Engine::Image> hintImgIcon;
    // 0 = empty.
    int selectEquipId = 0;

    void ShowEmpty();
    void ShowEquip(int equipId);
    // eqTmpl may be null: any piece of the quality.
    void ShowHint(const MgrEquip::EquipTemplate* eqTmpl, int quality);
    void DoUnselect();

private:
    const MgrEquip::EquipTemplate* _hintEqTmpl = nullptr;
    int _hintQuality = 0;
};

} // namespace Game
