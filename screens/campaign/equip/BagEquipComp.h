#pragma once
// One cell of the hero screen's bag; a press opens the equipment detail for the piece.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "guide/dot/UIDotParam.h"

namespace Game {

class BagEquipComp : public Engine::Component {
    QV_COMPONENT(BagEquipComp, Engine::Component, "Game.BagEquipComp")
    QV_FIELDS(imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag, imgCantEquip, txtLevel, openPrefab, dotParam)

public:
    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;
    Engine::Ref<Engine::Image> imgCantEquip;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::GameObject> openPrefab;
    UIDotParam dotParam;

    // hero: the template id of the hero the screen shows.
    void ShowEquip(int equipId, int hero);
    void ShowGreyEquip(int equipId, int hero);
    void DoEquipClick();

    int equipId() const { return _equipId; }

private:
    bool _draw(int equipId, int hero, bool grey);

    int _equipId = 0;
    int _hero = 0;
};

} // namespace Game
