/*
 * Shows an equipment piece and hands it over on touch. Awake reads id and quality from the global
 * drop parameters and fills the icon and label; landing turns on the active effect, and OnTouch
 * grants the piece, offers it to the guide and starts the gathering.
 */
#include "battle/pickup/DropEquip.h"

#include "account/MgrLang.h"
#include "battle/pickup/DropFlyToPlayer.h"
#include "battle/ui/GuideEquip.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/ui/GameUI.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrEquip.h"

namespace Game {

QV_REGISTER_TYPE(DropEquip)

void DropEquip::Awake()
{
    const GameGlobalParam& param = *GameGlobalParam::getInstance();
    // These parameters are shared by all drops, so they must hold this piece's values when it
    // wakes; later changes have no effect on it.
    _equipTmplId = param.ExtraDropParamA;
    // A quality of 0 counts as unset and becomes 1.
    _equipQuality = param.ExtraDropParamB != 0 ? param.ExtraDropParamB : 1;
    MgrEquip& equips = *MgrEquip::getInstance();
    const MgrEquip::EquipTemplate* tmpl = _equipTmplId > 0 ? equips.GetEquipTemplate(_equipTmplId) : nullptr;
    _hasTmpl = tmpl != nullptr;
    if (tmpl != nullptr) {
        Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Equips/" + std::to_string(tmpl->icon));
        const MgrEquip::EquipQualityTemplate* quality = equips.GetEquipQualityTemplate(_equipQuality);
        if (Engine::Graphic* txt = txtInfo.get(); txt != nullptr && quality != nullptr) {
            Utility::GameUI::SetText(txt, std::nullopt, MgrLang::GetDesc(tmpl->name), MgrLang::GetDesc(quality->name));
            txt->color = quality->color;
        }
    }
    // Hidden during the flight; OnDropComplete shows it again.
    if (Engine::GameObject* effect = activeEffect.get()) {
        effect->SetActive(false);
    }
}

void DropEquip::OnDropComplete()
{
    if (Engine::GameObject* effect = activeEffect.get()) {
        effect->SetActive(true);
    }
    effects.Play();
}

void DropEquip::OnTouch()
{
    // Without its template it gives nothing and stays on the floor.
    if (!_hasTmpl) {
        return;
    }
    ExtraDropMgr::DoGameDrop(ExtraDropInstance::Tp_Equip, _equipTmplId, _equipQuality, 0);
    GuideEquip::ShowIfPresent(_equipTmplId, _equipQuality);
    DropFlyToPlayer::GatherOrRemove(gameObject(), flyInfo);
}

} // namespace Game
