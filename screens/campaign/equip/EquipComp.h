#pragma once
// One equipment slot of the shown hero: filled, empty (its type's picture) or locked.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "guide/dot/UIDotParam.h"

namespace Game {

class EquipComp : public Engine::Component {
    QV_COMPONENT(EquipComp, Engine::Component, "Game.EquipComp")
    QV_FIELDS(imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag, nodeLevel, txtLevel, openPrefab, equipType,
        hasEquipSubType, dotParam)

public:
    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;
    Engine::Ref<Engine::RectTransform> nodeLevel;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::GameObject> openPrefab;
    int equipType = 0;
    // The empty picture depends on the hero.
    bool hasEquipSubType = false;
    UIDotParam dotParam;

    // hero: the wearer's template id.
    void ShowEquip(int equipId, int hero);
    void ShowEquipEmpty(int heroTmplId);
    void ShowEquipLock();
    void DoEquipClick();

    int equipId() const { return _equipId; }

private:
    void _showBare(const std::string& picture);

    int _equipId = 0;
    int _hero = 0;
    int _heroTmplId = 0;
};

} // namespace Game
