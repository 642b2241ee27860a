/*
 * Draws one hero row and flips its selection on click. Show stores the hero, state and callback,
 * and _draw derives the visuals from them. OnClick updates and redraws before calling back, so the
 * callback already finds the new state.
 */
#include "screens/campaign/equip/EquipDismantleSelectComp.h"

#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrHero.h"

namespace Game {

QV_REGISTER_TYPE(EquipDismantleSelectComp)
QV_REGISTER_METHODS(EquipDismantleSelectComp, OnClick)

void EquipDismantleSelectComp::Show(int heroId, bool isSelect, ClickFunc clickFunc)
{
    _heroId = heroId;
    _isSelect = isSelect;
    _clickFunc = std::move(clickFunc);
    _draw();
}

void EquipDismantleSelectComp::_draw()
{
    Utility::GameUI::SetSprite(imgIcon.get(), Utility::TextFormat::Format("MainScene/Equip/eqSubType{0}", {_heroId}));
    // For an unknown hero the name text keeps its former value, which matters because rows are
    // reused.
    if (const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(_heroId)) {
        Utility::GameUI::SetText(txtName.get(), tmpl->name);
    }
    if (Engine::Image* quality = imgQuality.get()) {
        quality->sprite = _isSelect ? selSprite : unselSprite;
    }
}

void EquipDismantleSelectComp::OnClick()
{
    _isSelect = !_isSelect;
    _draw();
    if (_clickFunc) {
        _clickFunc(_heroId, _isSelect);
    }
}

} // namespace Game
