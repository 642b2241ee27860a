/*
 * Remembers an equipment id and quality in Awake, draws the piece, then names it in DoShow and
 * drops it in DoTakeResult. All three steps depend on the template existing: without it nothing is
 * drawn, written or dropped.
 */
#include "screens/economy/card/CardEquip.h"

#include "engine/Log.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/ui/GameUI.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrEquip.h"
#include "screens/economy/reward/DropRewardCompEquip.h"

namespace Game {

QV_REGISTER_TYPE(CardEquip)

void CardEquip::Awake()
{
    const GameGlobalParam& drop = *GameGlobalParam::getInstance();
    _equipTmplId = drop.ExtraDropParamA;
    // A quality of 0 means none was given and becomes 1; a value such as 3 is kept.
    _equipQuality = drop.ExtraDropParamB == 0 ? 1 : drop.ExtraDropParamB;
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(_equipTmplId);
    // Kept for DoTakeResult, so an unknown id cannot reach the drop.
    _hasTemplate = tmpl != nullptr;
    if (tmpl == nullptr) {
        Engine::Debug::LogError("EquipTemplate " + std::to_string(_equipTmplId) + " not exist");
        return;
    }
    DropRewardCompEquip::DrawEquip(*tmpl, _equipQuality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(),
        imgIcon.get(), subTypeTag.get());
}

void CardEquip::DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt)
{
    // Looked up again by id, as the card keeps no template pointer between calls.
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(_equipTmplId);
    if (tmpl == nullptr) {
        return;
    }
    Utility::GameUI::SetText(txtDesc, tmpl->name);
    // The card stands for a single piece, so the amount is fixed at 1.
    Utility::GameUI::SetText(txtAmt, std::nullopt, 1);
    Engine::Debug::Log("CardEquip shows equipment " + std::to_string(_equipTmplId) + " of quality " +
        std::to_string(_equipQuality));
}

void CardEquip::DoTakeResult()
{
    if (_hasTemplate) {
        ExtraDropMgr::DoGameDrop(ExtraDropInstance::Tp_Equip, _equipTmplId, _equipQuality, 0);
    }
}

} // namespace Game
