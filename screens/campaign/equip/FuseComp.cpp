/*
 * Switches one slot between three states: empty, a real piece looked up in the inventory, or a
 * hint of the piece wanted there. The selected id changes together with the two nodes, so a
 * positive selectEquipId goes with a visible piece. ShowHint remembers its arguments, which lets
 * DoUnselect put the hint back after a piece is removed.
 */
#include "screens/campaign/equip/FuseComp.h"

#include "framework/ui/GameUI.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipLook.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(FuseComp)

void FuseComp::ShowEmpty()
{
    // The remembered hint is left as it is; only the display and the id are cleared.
    selectEquipId = 0;
    EquipLook::SetShown(nodeEquip.get(), false);
    EquipLook::SetShown(nodeHintEquip.get(), false);
}

void FuseComp::ShowEquip(int equipId)
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    const std::shared_ptr<EquipData> piece = inventory->GetEquipData(equipId);
    const MgrEquip::EquipTemplate* tmpl =
        piece != nullptr ? MgrEquip::getInstance()->GetEquipTemplate(piece->tmplId) : nullptr;
    // Nothing has been written yet, so an unknown id or template leaves the slot as it was.
    if (tmpl == nullptr) {
        return;
    }
    selectEquipId = equipId;
    EquipLook::SetShown(nodeEquip.get(), true);
    EquipLook::SetShown(nodeHintEquip.get(), false);
    EquipLook::Show(*tmpl, piece->quality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(),
        subTypeTag.get());
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, piece->level);
    EquipLook::SetShown(nodeIsEquiped.get(), inventory->IsEquipToPlayer(*piece));
}

void FuseComp::ShowHint(const MgrEquip::EquipTemplate* eqTmpl, int quality)
{
    selectEquipId = 0;
    _hintEqTmpl = eqTmpl;
    _hintQuality = quality;
    EquipLook::SetShown(nodeEquip.get(), false);
    EquipLook::SetShown(nodeHintEquip.get(), true);
    EquipLook::ShowQuality(hintImgQualityBase.get(), hintImgQualityHigh.get(), quality);
    if (eqTmpl != nullptr) {
        if (hintImgTag.get() != nullptr) {
            MgrEquip::EquipTemplate::ShowEquipTag(hintImgTag.get(), *eqTmpl);
        }
        Utility::GameUI::SetSprite(hintImgIcon.get(), "MainScene/Equips/" + std::to_string(eqTmpl->icon));
    } else {
        Utility::GameUI::SetSprite(hintImgTag.get(), "MainScene/Equip/eqType0");
        Utility::GameUI::SetSprite(hintImgIcon.get(), "MainScene/Equip/equipType0");
    }
}

void FuseComp::DoUnselect()
{
    if (selectEquipId <= 0) {
        return;
    }
    // The quality tells whether a hint was given, not the template, because a null template is a
    // valid hint.
    if (_hintQuality > 0) {
        ShowHint(_hintEqTmpl, _hintQuality);
    } else {
        ShowEmpty();
    }
}

} // namespace Game
