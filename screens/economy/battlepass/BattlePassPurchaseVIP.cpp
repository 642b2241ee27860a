/*
 * Runs the purchase popup from opening to closing. Awake calls _draw and fills the effect slots
 * once; Update then refreshes the countdown every half second and closes the popup when the
 * season's time is up. DoBuyVip starts the payment, and its callback calls _draw again to switch
 * from the price to the bought state.
 */
#include "screens/economy/battlepass/BattlePassPurchaseVIP.h"

#include "account/MgrPayment.h"
#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "screens/economy/battlepass/BattlePassView.h"
#include "screens/economy/common/ScreenNodes.h"

namespace Game {

QV_REGISTER_TYPE(BattlePassPurchaseVIP)
QV_REGISTER_METHODS(BattlePassPurchaseVIP, DoBuyVip, DoClose)

void BattlePassPurchaseVIP::DoShow(const Engine::GameObject* prefab)
{
    ViewStack::OpenStackPopup<BattlePassPurchaseVIP>(ViewName, prefab);
}

void BattlePassPurchaseVIP::Awake()
{
    _draw();
    const MgrBattlePass::BattlePassTemplate* tmpl = MgrBattlePass::getInstance()->battlePassTmpl();
    // A missing template or list counts as 0 effects, which hides all the slots and keeps the loop
    // from dereferencing tmpl.
    const size_t effects = tmpl != nullptr && tmpl->vipEffects ? tmpl->vipEffects->size() : 0;
    for (size_t i = 0; i < vipEffects.size(); ++i) {
        const VipEffect& widget = vipEffects[i];
        // A slot past the end of the list, or one whose entry has no description, is hidden. Five
        // slots and three described effects leave slots 3 and 4 hidden.
        const bool filled = i < effects && !(*tmpl->vipEffects)[i].description.empty();
        ScreenNodes::SetShown(widget.node.get(), filled);
        if (filled) {
            const MgrBattlePass::BattlePassTemplate::VipEffect& effect = (*tmpl->vipEffects)[i];
            Utility::GameUI::SetSprite(widget.imgIcon.get(), "MainScene/BattlePass/" + effect.icon);
            Utility::GameUI::SetText(widget.txtDesc.get(), effect.description);
        }
    }
}

void BattlePassPurchaseVIP::_draw()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const bool bought = pass.IsVip();
    ScreenNodes::SetShown(nodeVip.get(), bought);
    ScreenNodes::SetShown(nodeNormal.get(), !bought);
    if (const MgrBattlePass::BattlePassTemplate* tmpl = pass.battlePassTmpl(); !bought && tmpl != nullptr) {
        // payCost is in hundredths, so 1999 becomes 19.99.
        Utility::GameUI::SetText(txtVipCost.get(), std::nullopt, static_cast<double>(tmpl->payCost) / 100.0);
    }
}

void BattlePassPurchaseVIP::Update()
{
    _activeTimeTick += Engine::Time::deltaTime();
    if (_activeTimeTick < 0.5f) {
        return;
    }
    _activeTimeTick = 0.0f;
    // TimeLeft also returns 0 when the pass template or data is missing, so that closes the popup
    // too.
    const int32_t left = BattlePassView::TimeLeft();
    if (left <= 0) {
        DoClose();
        return;
    }
    Utility::GameUI::SetTextTime2(txtTimeLeft.get(), left);
}

void BattlePassPurchaseVIP::DoBuyVip()
{
    if (MgrBattlePass::getInstance()->IsVip()) {
        return;
    }
    Engine::Ref<BattlePassPurchaseVIP> self(this);
    MgrPayment::getInstance()->DoPay(MgrPayment::Pay_BuyBattlePass, [self] {
        // The payment can finish after the popup has closed; the redraw is then skipped.
        if (BattlePassPurchaseVIP* popup = self.get()) {
            popup->_draw();
        }
    });
}

void BattlePassPurchaseVIP::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
