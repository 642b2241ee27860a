/*
 * Declares a reusable row that holds a hero id, a selection flag and a click callback.
 * EquipDismantleSelect calls Show to set all three on each fill, and clicks afterwards change the
 * flag.
 */
#pragma once
// One hero row of the bulk dismantle page's hero filter.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <functional>

namespace Game {

class EquipDismantleSelectComp : public Engine::Component {
    QV_COMPONENT(EquipDismantleSelectComp, Engine::Component, "Game.EquipDismantleSelectComp")
    QV_FIELDS(imgIcon, txtName, imgQuality, selSprite, unselSprite)

public:
    using ClickFunc = std::function<void(int heroId, bool isSelect)>;

    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Sprite> selSprite;
    Engine::Ref<Engine::Sprite> unselSprite;

    // Does not invoke clickFunc itself, so restoring a remembered selection triggers no selecting.
    void Show(int heroId, bool isSelect, ClickFunc clickFunc);
    void OnClick();

    int heroId() const { return _heroId; }
    bool isSelect() const { return _isSelect; }

private:
    void _draw();

    int _heroId = 0;
    bool _isSelect = false;
    // May be empty; clicks then just toggle the look.
    ClickFunc _clickFunc;
};

} // namespace Game
