/*
 * Previews what one piece would give back and, on DoDismantle, pays it out and removes the piece.
 * Show opens the popup and hands the piece and the callback to _show, which keeps them in the
 * members that DoDismantle reads later. The preview and the payout both call
 * DismantleStyle::GetYield, so they agree as long as the piece does not change in between. Both
 * paths through DoDismantle end in DoClose.
 */
#include "screens/campaign/equip/EquipDismantleSolo.h"

#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "framework/container/Int32.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "progression/ExtraDropInstance.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipLook.h"
#include "screens/economy/reward/DropRewardResult.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(EquipDismantleSolo)
QV_REGISTER_METHODS(EquipDismantleSolo, DoDismantle, DoClose)

EquipDismantleSolo* EquipDismantleSolo::Show(
    const Engine::GameObject* prefab, std::shared_ptr<EquipData> eqData, std::function<void()> cbFunc)
{
    EquipDismantleSolo* popup = ViewStack::OpenStackPopup<EquipDismantleSolo>(ViewName, prefab);
    if (popup != nullptr) {
        popup->_show(std::move(eqData), std::move(cbFunc));
    }
    return popup;
}

void EquipDismantleSolo::_show(std::shared_ptr<EquipData> eqData, std::function<void()> cbFunc)
{
    _eqData = std::move(eqData);
    _cbFunc = std::move(cbFunc);
    // A null piece leaves the popup open with its widgets untouched; DoDismantle then just closes
    // it.
    if (_eqData == nullptr) {
        return;
    }
    if (const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(_eqData->tmplId)) {
        EquipLook::Show(*tmpl, _eqData->quality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(),
            imgIcon.get(), subTypeTag.get());
        Utility::GameUI::SetText(txtName.get(), tmpl->name);
        Utility::GameUI::SetText(txtLevel.get(), std::nullopt, _eqData->level);
    }
    // The style index is 1 when the yield has coin and 0 otherwise: 0 coin and 30 iron picks style
    // 0.
    const DismantleStyle::Yield yield = DismantleStyle::GetYield(*_eqData);
    DismantleStyle::Show(styles, yield.coin > 0 ? 1 : 0, yield.coin, yield.iron);
}

void EquipDismantleSolo::DoDismantle()
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    // The piece may have gone meanwhile (another screen destroyed it).
    if (_eqData == nullptr || _eqData->id == 0 || inventory->GetEquipData(_eqData->id) == nullptr) {
        // Nothing is paid on this path and the callback does not run.
        DoClose();
        return;
    }
    // Copied out because the id is still needed for the server action after the piece is
    // destroyed.
    const int32_t equipId = _eqData->id;
    const DismantleStyle::Yield yield = DismantleStyle::GetYield(*_eqData);
    DataRoot* root = MgrRoot::getInstance()->dataRoot;
    root->coin = Utility::SaturatingAdd(root->coin, yield.coin);
    root->iron = Utility::SaturatingAdd(root->iron, yield.iron);
    MgrRoot::SetDirty();
    // A worn piece has to come off first, since the inventory refuses to destroy one. The hero's
    // slots and the inventory's own record of the wearer are cleared separately.
    if (const int wearer = inventory->GetEquipedPlayerId(*_eqData); wearer > 0) {
        if (PlayerData* hero = MgrPlayer::getInstance()->GetPlayerData(wearer); hero != nullptr && hero->equips) {
            for (int32_t& slot : *hero->equips) {
                if (slot == equipId) {
                    slot = 0;
                    MgrPlayer::SetDirty();
                }
            }
        }
        inventory->UnEquipToPlayer(*_eqData);
        MgrServer::getInstance()->CommitAction("Equip_UnEquip", std::to_string(equipId));
    }
    inventory->DestroyEquipData(*_eqData);
    MgrServer::getInstance()->CommitAction("EquipDismantleSolo", std::to_string(equipId));
    std::vector<ExtraDropInstance> rewards{ExtraDropInstance::Create(ExtraDropInstance::Tp_Iron, yield.iron, 0, 0)};
    if (yield.coin > 0) {
        rewards.push_back(ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, yield.coin, 0, 0));
    }
    DropRewardResult::Show(rewards, true);
    // Moved into a local, so the function being run no longer belongs to the popup, which the
    // callback may itself close.
    if (_cbFunc) {
        const std::function<void()> cb = std::move(_cbFunc);
        cb();
    }
    DoClose();
}

void EquipDismantleSolo::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
