/*
 * Supplies the coin value to the counter base, links a click to the coin shop, and routes coin
 * flights to the registered counter. The static DoCoinFly lets callers start a flight without
 * holding the counter.
 */
#include "screens/economy/currency/CurrencyCoin.h"

#include "account/MgrRoot.h"
#include "framework/ui/ViewStack.h"

namespace Game {

QV_REGISTER_TYPE(CurrencyCoin)
QV_REGISTER_METHODS(CurrencyCoin, OnClickCoin)

int CurrencyCoin::_showValue() const { return MgrRoot::getInstance()->GetShowCoin(); }

void CurrencyCoin::OnClickCoin()
{
    // Without a view stack the click does nothing.
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->DoQuickLink(ViewStack::QuickLinkType::Tp_ShopCoin);
    }
}

Engine::Task<> CurrencyCoin::DoCoinFly(int value, Engine::Vector3 fromPos, bool useDelayShow)
{
    CurrencyCoin* counter = FindGlobal<CurrencyCoin>(GlobalTag);
    if (counter == nullptr) {
        CurrencyFlyInfo::ReleaseUnflown(CurrencyFlyInfo::HoldKind::Coin, value, useDelayShow);
        co_return;
    }
    // The flight takes its settings from the counter found, and its transform is passed as the
    // target.
    Engine::Task<> fly = counter->flyInfo.DoCoinFly(
        value, fromPos, Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(counter->transform())),
        useDelayShow);
    co_await fly;
}

} // namespace Game
