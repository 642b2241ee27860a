/*
 * Supplies the diamond value to the counter base, links a click to the diamond shop, and picks the
 * counter that receives a diamond flight. The choice is made once, before the flight starts, and
 * the task finishes when that flight does.
 */
#include "screens/economy/currency/CurrencyDiamond.h"

#include "account/MgrRoot.h"
#include "battle/ui/StageDiamond.h"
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
    // Set together from the same counter, so the flight's settings and its destination belong to
    // each other.
    const CurrencyFlyInfo* info = nullptr;
    Engine::Transform* target = nullptr;
    CurrencyDiamond* counter = FindGlobal<CurrencyDiamond>(GlobalTag);
    // Being registered is not enough: a counter under an inactive parent is passed over too.
    if (counter != nullptr && counter->gameObject()->activeInHierarchy()) {
        info = &counter->flyInfo;
        target = counter->transform();
    } else if (StageDiamond* stage = FindGlobal<StageDiamond>(StageDiamond::GlobalViewTag)) {
        // In battle the main scene's counter is gone or hidden: the stage's own one takes the fly.
        info = &stage->flyInfo;
        target = stage->transform();
    }
    // No counter took the flight, so the amount is settled without one.
    if (info == nullptr) {
        CurrencyFlyInfo::ReleaseUnflown(CurrencyFlyInfo::HoldKind::Diamond, value, useDelayShow);
        co_return;
    }
    Engine::Task<> fly = info->DoDiamondFly(
        value, fromPos, Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(target)), useDelayShow);
    co_await fly;
}

} // namespace Game
