#include "screens/economy/currency/CurrencyDiamond.h"

#include "account/MgrRoot.h"
#include "framework/ui/ViewStack.h"

namespace Game {

QV_REGISTER_TYPE(CurrencyDiamond)
QV_REGISTER_METHODS(CurrencyDiamond, OnClickDiamond)

int CurrencyDiamond::_showValue() const { return MgrRoot::getInstance()->GetShowDiamond(); }

void CurrencyDiamond::OnClickDiamond()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->DoQuickLink(ViewStack::QuickLinkType::Tp_ShopDiamond);
    }
}

Engine::Task<> CurrencyDiamond::DoDiamondFly(int value, Engine::Vector3 fromPos, bool useDelayShow)
{
    CurrencyDiamond* counter = FindGlobal<CurrencyDiamond>(GlobalTag);
    if (counter == nullptr || !counter->gameObject()->activeInHierarchy()) {
        CurrencyFlyInfo::ReleaseUnflown(CurrencyFlyInfo::HoldKind::Diamond, value, useDelayShow);
        co_return;
    }
    Engine::Task<> fly = counter->flyInfo.DoDiamondFly(
        value, fromPos, Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(counter->transform())),
        useDelayShow);
    co_await fly;
}

} // namespace Game
