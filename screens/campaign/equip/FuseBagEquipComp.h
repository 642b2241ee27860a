#pragma once
// One cell of the fuse and dismantle lists: the piece with its worn mark, and its selected,
// locked or selectable look; the fuse list may hang a can-fuse mark on it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace Game {

class FuseBagEquipComp : public Engine::Component {
    QV_COMPONENT(FuseBagEquipComp, Engine::Component, "Game.FuseBagEquipComp")
    QV_FIELDS(imgQualityBase, imgQualityHigh, nodeIsEquiped, txtLevel, imgTag, imgIcon, subTypeTag, imgMask,
        imgSelected, imgLocked, dotEffectNode)

public:
    using SelectFunc = std::function<void(int equipId)>;

    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::RectTransform> nodeIsEquiped;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Image> imgSelected;
    Engine::Ref<Engine::Image> imgLocked;
    Engine::Ref<Engine::RectTransform> dotEffectNode;

    void ShowEquip(int equipId, SelectFunc selFunc);
    void SetSelected();
    void SetLocked();
    void SetCanSelect();
    // The can-fuse mark's template, or null for none.
    void SetDotEffect(const Engine::GameObject* prefab);
    void OnClick();

    int equipId() const { return _equipId; }
    Engine::GameObject* dotShowEffect() const { return _dotShowEffect.get(); }

private:
    void _setLook(bool mask, bool selected, bool locked);

    int _equipId = 0;
    SelectFunc _eqSelectFunc;
    Engine::Ref<Engine::GameObject> _dotShowEffect;
    Engine::Ref<Engine::GameObject> _dotEffectPrefab;
};

} // namespace Game
