/*
 * Draws one equipment piece into a bag cell, normal or greyed, and remembers the piece and hero so
 * that a press opens the matching detail. Both public show methods share _draw.
 */
#include "screens/campaign/equip/BagEquipComp.h"

#include "framework/ui/GameUI.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipDetail.h"
#include "screens/campaign/equip/EquipLook.h"

namespace Game {

QV_REGISTER_TYPE(BagEquipComp)
QV_REGISTER_METHODS(BagEquipComp, DoEquipClick)

bool BagEquipComp::_draw(int equipId, int hero, bool grey)
{
    const std::shared_ptr<EquipData> piece = MgrEquipData::getInstance()->GetEquipData(equipId);
    const MgrEquip::EquipTemplate* tmpl =
        piece != nullptr ? MgrEquip::getInstance()->GetEquipTemplate(piece->tmplId) : nullptr;
    // Returns before any member changes, so a cell whose piece or template is missing keeps its
    // previous look and its previous press target.
    if (tmpl == nullptr) {
        return false;
    }
    _equipId = equipId;
    _hero = hero;
    EquipLook::Show(*tmpl, piece->quality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(),
        subTypeTag.get());
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, piece->level);
    dotParam.SetDotParam(std::vector<int32_t>{equipId, hero});
    // The flag is passed on when false as well, because BagEquipList reuses cells and an earlier
    // grey must be cleared.
    Utility::GameUI::GreySprite(imgQualityBase.get(), grey);
    Utility::GameUI::GreySprite(imgQualityHigh.get(), grey);
    Utility::GameUI::GreySprite(imgIcon.get(), grey);
    EquipLook::SetShown(imgCantEquip.get(), grey);
    return true;
}

void BagEquipComp::ShowEquip(int equipId, int hero) { _draw(equipId, hero, false); }

void BagEquipComp::ShowGreyEquip(int equipId, int hero) { _draw(equipId, hero, true); }

void BagEquipComp::DoEquipClick() { EquipDetail::Open(openPrefab.get(), _equipId, _hero); }

} // namespace Game
