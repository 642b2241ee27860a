/*
 * Draws one equipment slot and opens the detail popup when a filled slot is clicked. ShowEquip
 * falls back to ShowEquipEmpty if the piece or its template isn't found. The empty and locked
 * looks share _showBare, which zeroes _equipId, and DoEquipClick tests that id, so bare slots
 * ignore clicks.
 */
#include "screens/campaign/equip/EquipComp.h"

#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipDetail.h"
#include "screens/campaign/equip/EquipLook.h"

namespace Game {

QV_REGISTER_TYPE(EquipComp)
QV_REGISTER_METHODS(EquipComp, DoEquipClick)

void EquipComp::ShowEquip(int equipId, int hero)
{
    const std::shared_ptr<EquipData> piece = MgrEquipData::getInstance()->GetEquipData(equipId);
    const MgrEquip::EquipTemplate* tmpl =
        piece != nullptr ? MgrEquip::getInstance()->GetEquipTemplate(piece->tmplId) : nullptr;
    if (tmpl == nullptr) {
        ShowEquipEmpty(hero);
        return;
    }
    _equipId = equipId;
    _hero = hero;
    // An earlier _showBare may have hidden the tag and level nodes, so they are turned on again.
    EquipLook::SetShown(imgTag.get(), true);
    EquipLook::SetShown(nodeLevel.get(), true);
    EquipLook::Show(*tmpl, piece->quality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(),
        subTypeTag.get());
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, piece->level);
    dotParam.SetDotParam(equipId);
}

void EquipComp::_showBare(const std::string& picture)
{
    _equipId = 0;
    // The dot parameter follows _equipId; 0 keeps it from pointing at the piece shown before.
    dotParam.SetDotParam(0);
    Utility::GameUI::SetSprite(imgQualityBase.get(), "MainScene/Equip/quality0");
    EquipLook::SetShown(imgQualityHigh.get(), false);
    EquipLook::SetShown(imgTag.get(), false);
    EquipLook::SetShown(nodeLevel.get(), false);
    EquipLook::SetShown(subTypeTag.get(), false);
    Utility::GameUI::SetSprite(imgIcon.get(), picture);
}

void EquipComp::ShowEquipEmpty(int heroTmplId)
{
    _heroTmplId = heroTmplId;
    _hero = heroTmplId;
    // Type 3 and hero 12 give "equipType3_12" with a sub type, "equipType3" without.
    _showBare(hasEquipSubType ? Utility::TextFormat::Format("MainScene/Equip/equipType{0}_{1}", {equipType, heroTmplId})
                              : Utility::TextFormat::Format("MainScene/Equip/equipType{0}", {equipType}));
}

void EquipComp::ShowEquipLock() { _showBare("MainScene/Equip/equipLock"); }

void EquipComp::DoEquipClick()
{
    if (_equipId > 0) {
        EquipDetail::Open(openPrefab.get(), _equipId, _hero);
    }
}

} // namespace Game
