/*
 * Trades diamonds for coins. _show fills the pack entries when the component is enabled and again
 * when the root save data changes, while _doBuy takes the diamonds, adds the coins, reports the
 * purchase and starts the coin flight. The quick link is registered from Awake to OnDestroy but
 * the save listener only from OnEnable to OnDisable, so the link outlasts a disabled section.
 */
#include "screens/economy/shop/ShopCoin.h"

#include "account/MgrLog.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Transform.h"
#include "framework/container/Int32.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/currency/CurrencyCoin.h"
#include "screens/economy/shop/ShopPage.h"
#include "screens/economy/shop/ShopQuickLink.h"

namespace Game {

QV_REGISTER_TYPE(ShopCoin)
QV_REGISTER_METHODS(ShopCoin, DoBuy, DoQuickLink)

void ShopCoin::Awake()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->RegisterQuickLink(
            ViewStack::QuickLinkType::Tp_ShopCoin, ViewStack::QuickLinkAction::Bind<&ShopCoin::DoQuickLink>(this));
    }
}

void ShopCoin::OnDestroy()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->UnRegisterQuickLink(
            ViewStack::QuickLinkType::Tp_ShopCoin, ViewStack::QuickLinkAction::Bind<&ShopCoin::DoQuickLink>(this));
    }
}

void ShopCoin::OnEnable()
{
    Engine::Ref<ShopCoin> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrRoot::DataSaveTag, [self] {
        if (ShopCoin* s = self.get()) {
            s->_show();
        }
    });
    _show();
}

void ShopCoin::OnDisable() { MgrData::getInstance()->RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _listener); }

void ShopCoin::DoQuickLink() { ShopQuickLink::Open(mainPage.get(), shopPage.get(), ScreenNodes::RectOf(this)); }

void ShopCoin::DoBuy(int id) { _doBuy(id); }

bool ShopCoin::_doBuy(int id)
{
    const MgrShop::CoinTemplate* tmpl = MgrShop::getInstance()->GetCoinTemplate(id);
    if (tmpl == nullptr) {
        return false;
    }
    MgrRoot& root = *MgrRoot::getInstance();
    if (!root.IsDiamondEnough(tmpl->buyCost)) {
        StageFloatStr::Show("not enough diamond");
        return false;
    }
    // The checks that can refuse the purchase are above; no return lies between taking the
    // diamonds and adding the coins.
    root.CostDiamond(tmpl->buyCost);
    const int amount = tmpl->GetCoinAmount();
    // The sum stops at the integer limit instead of wrapping a huge balance round to a negative
    // one.
    root.dataRoot->coin = Utility::SaturatingAdd(root.dataRoot->coin, amount);
    MgrRoot::SetDirty();
    MgrLog::LogDiamondConsume("Coin_" + std::to_string(id));
    MgrServer::getInstance()->CommitAction("Shop_Coin", std::to_string(id));
    // Pack 1 is entry 0. An id of 0 becomes the largest size_t and fails the bounds test, so one
    // comparison covers both ends. By now the coins are granted; a missing entry or icon only
    // skips the flight.
    const size_t entry = static_cast<size_t>(id - 1);
    if (entry < coinInfos.size() && coinInfos[entry].imgIcon.get() != nullptr) {
        CurrencyCoin::DoCoinFly(amount, coinInfos[entry].imgIcon->transform()->position(), true);
    }
    return true;
}

void ShopCoin::_show()
{
    MgrShop& shop = *MgrShop::getInstance();
    for (size_t i = 0; i < coinInfos.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        const MgrShop::CoinTemplate* tmpl = shop.GetCoinTemplate(id);
        // A pack without a template keeps its old texts and picture, and the loop goes on with the
        // next one.
        if (tmpl == nullptr) {
            continue;
        }
        const CoinInfo& info = coinInfos[i];
        Utility::GameUI::SetText(info.txtCost.get(), std::nullopt, tmpl->buyCost);
        // _doBuy makes the same call at the moment of purchase, so label and grant follow the same
        // rule as chapter progress raises the amount.
        Utility::GameUI::SetText(info.txtValue.get(), std::nullopt, tmpl->GetCoinAmount());
        Utility::GameUI::SetSprite(info.imgIcon.get(), "MainScene/Shop/coin" + std::to_string(id));
    }
}

} // namespace Game
