/*
 * Sells action points for diamonds at the press, or for a video at its completion. Both paths go
 * through the static GrantPurchase and then _report, which redraws, notifies the subscribers and
 * closes the popup. The grant uses account data and no popup state, so it can outlive the popup;
 * the report needs the popup alive.
 */
#include "screens/economy/currency/AcPointBuy.h"

#include "account/MgrAdvertisement.h"
#include "account/MgrLog.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/container/Int32.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"

namespace Game {

QV_REGISTER_TYPE(AcPointBuy)
QV_REGISTER_METHODS(AcPointBuy, DoBuy, DoAdv, DoClose)

namespace {

// Switches both flags together, so an unaffordable choice is neither enabled nor interactable.
void SetButton(Engine::Button* bt, bool on)
{
    if (bt == nullptr) {
        return;
    }
    bt->SetEnabled(on);
    bt->interactable = on;
}

} // namespace

void AcPointBuy::Awake() { _show(); }

void AcPointBuy::_show()
{
    MgrRoot* root = MgrRoot::getInstance();
    const RootTemplate& t = root->rootTmpl;
    Utility::GameUI::SetText(txtBuyValue.get(), std::nullopt, t.acPointBuyValue);
    Utility::GameUI::SetText(txtBuyCost.get(), std::nullopt, t.acPointBuyCost);
    Utility::GameUI::SetText(txtAdvValue.get(), std::nullopt, t.acPointAdvValue);
    Utility::GameUI::SetText(txtAdvRemain.get(), std::nullopt, root->GetAcPointAdvCount());
    SetButton(btBuy.get(), root->IsDiamondEnough(t.acPointBuyCost));
    SetButton(btAdv.get(), root->GetAcPointAdvCount() > 0);
}

// Tests the means of payment before changing anything: a false return leaves diamonds, video count
// and points as they were.
bool AcPointBuy::GrantPurchase(bool isBuy, int count)
{
    MgrRoot* root = MgrRoot::getInstance();
    if (isBuy) {
        const int cost = root->rootTmpl.acPointBuyCost;
        if (!root->IsDiamondEnough(cost)) {
            return false;
        }
        root->CostDiamond(cost);
        MgrLog::LogDiamondConsume("AcPoint");
    } else {
        if (root->GetAcPointAdvCount() <= 0) {
            return false;
        }
        root->CostAdvCount();
    }
    root->CostAcPoint(0);
    // Saturates, so a huge balance stops at the integer limit instead of wrapping to a negative
    // one.
    root->dataRoot->acPoint = Utility::SaturatingAdd(root->dataRoot->acPoint, count);
    MgrRoot::SetDirty();
    MgrServer::getInstance()->CommitAction("AcPointBuy", isBuy ? "1" : "0");
    return true;
}

void AcPointBuy::_report(bool isBuy, int count)
{
    _show();
    // Has to come before DoClose, which clears the subscribers.
    OnBuySuccess.Invoke(isBuy, count, transform()->position());
    DoClose();
}

void AcPointBuy::DoBuy()
{
    const int count = MgrRoot::getInstance()->rootTmpl.acPointBuyValue;
    if (!GrantPurchase(true, count)) {
        StageFloatStr::Show("not enough diamond");
        return;
    }
    _report(true, count);
}

void AcPointBuy::DoAdv()
{
    // Avoids starting a video that could not be paid out; GrantPurchase tests the count again when
    // the video completes.
    if (MgrRoot::getInstance()->GetAcPointAdvCount() <= 0) {
        return;
    }
    // The callback may run long after the press, so it holds a reference it can test rather than a
    // bare this.
    Engine::Ref<AcPointBuy> self(this);
    MgrAdvertisement::getInstance()->DoAdv(
        MgrAdvertisement::Adv_AcPoint,
        [self] {
            const int count = MgrRoot::getInstance()->rootTmpl.acPointAdvValue;
            // The video was watched: the points are due even when the popup was closed meanwhile.
            if (!GrantPurchase(false, count)) {
                return;
            }
            if (AcPointBuy* popup = self.get()) {
                popup->_report(false, count);
            }
        },
        nullptr);
}

void AcPointBuy::DoClose()
{
    OnBuySuccess.Clear();
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->DestroyPopupView(std::string(ViewName));
    } else if (Engine::IsAlive(gameObject())) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
