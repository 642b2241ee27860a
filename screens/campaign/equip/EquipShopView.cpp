/*
 * Draws the shop's offers, sells them for iron and rolls new ones. _show redraws the whole page
 * from MgrEquipShop and runs on Awake and after a refresh, while a sale touches just the cell that
 * was sold. Update keeps the countdown moving between redraws. Offers and cells are matched by
 * position, so an index given to DoSell means the same entry in both lists.
 */
#include "screens/campaign/equip/EquipShopView.h"

#include "account/MgrLang.h"
#include "account/MgrLog.h"
#include "account/MgrMagicPower.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Calendar.h"
#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageFloatStr.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "progression/shop/MgrEquipShop.h"
#include "screens/campaign/equip/EquipLook.h"

#include <algorithm>
#include <cstdint>

namespace Game {

QV_REGISTER_TYPE(EquipShopView)
QV_REGISTER_METHODS(EquipShopView, DoRefresh, DoSell)

int EquipShopView::Price(int price)
{
    return MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_EquipShopCostIron_Reduce, price);
}

void EquipShopView::Awake() { _show(); }

void EquipShopView::_show()
{
    MgrEquipShop* shop = MgrEquipShop::getInstance();
    const std::vector<MgrEquipShop::DataEquipShop::ShopItems>* items = shop->GetShopItems();
    // Stops at the shorter of the two lists: with 6 cells and 4 offers, the last 2 cells are left
    // as they were.
    for (size_t i = 0; i < shopItems.size() && items != nullptr && i < items->size(); ++i) {
        const ShopItemInfo& entry = shopItems[i];
        const MgrEquipShop::DataEquipShop::ShopItems& item = (*items)[i];
        // An offer without a template keeps the cell's old name and pictures, but its sold state
        // and price are still updated.
        if (const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(item.item.paramA)) {
            EquipLook::Show(*tmpl, item.item.paramB == 0 ? 1 : item.item.paramB, entry.imgQualityBase.get(),
                entry.imgQualityHigh.get(), entry.imgTag.get(), entry.imgIcon.get(), entry.subTypeTag.get());
            Utility::GameUI::SetText(entry.txtName.get(), tmpl->name);
        }
        EquipLook::SetShown(entry.nodeSelled.get(), item.selled);
        EquipLook::SetShown(entry.btSell.get(), !item.selled);
        Utility::GameUI::SetText(entry.txtCost.get(), std::nullopt, Price(item.item.paramC));
    }
    // The free and the diamond refresh exclude each other: the cost and the countdown appear once
    // no free refresh is left.
    const bool noFree = shop->GetDailyFreeAmount() <= 0;
    EquipLook::SetShown(nodeDiamondRefresh.get(), noFree);
    EquipLook::SetShown(freeRefreshTime.get(), noFree);
    EquipLook::SetShown(nodeFreeRefresh.get(), !noFree);
    if (noFree) {
        Utility::GameUI::SetText(txtRefreshCost.get(), std::nullopt, shop->GetDiamondRefreshCost());
        _showCountdown();
    }
}

void EquipShopView::_showCountdown()
{
    const auto now = static_cast<int64_t>(Engine::Calendar::UnixSeconds());
    const int64_t left = static_cast<int64_t>(MgrEquipShop::getInstance()->GetNextRefreshTime()) - now;
    // Once the refresh time has passed the difference turns negative, so it is held at zero.
    Utility::GameUI::SetTextTime2(freeRefreshTime.get(), static_cast<int>(std::max<int64_t>(left, 0)));
}

void EquipShopView::Update()
{
    _updateRefreshTimeTick += Engine::Time::deltaTime();
    // Limits the countdown to about two redraws a second. With frames of 0.2 s the tick reaches
    // 0.2, 0.4, then 0.6, and the third frame redraws. The tick restarts from zero, so the excess
    // 0.1 is dropped.
    if (_updateRefreshTimeTick <= 0.5f) {
        return;
    }
    _updateRefreshTimeTick = 0.0f;
    if (MgrEquipShop::getInstance()->GetDailyFreeAmount() <= 0) {
        _showCountdown();
    }
}

void EquipShopView::DoRefresh()
{
    MgrEquipShop* shop = MgrEquipShop::getInstance();
    if (shop->GetDailyFreeAmount() > 0) {
        shop->CostDailyFreeAmount();
        shop->RefreshShopItems();
    } else {
        MgrRoot* root = MgrRoot::getInstance();
        const int cost = shop->GetDiamondRefreshCost();
        // Checked before anything is spent, so a refusal leaves both the diamonds and the current
        // offers as they are.
        if (!root->IsDiamondEnough(cost)) {
            StageFloatStr::Show(MgrLang::GetDesc("not enough diamond"));
            return;
        }
        root->CostDiamond(cost);
        MgrLog::LogDiamondConsume("EquipShopRefresh");
        shop->RefreshShopItems();
        MgrServer::getInstance()->CommitAction("EquipShopRefresh", "");
    }
    _show();
}

// All the refusals come before CostIron, so a failed purchase costs nothing and leaves the offer
// unsold.
void EquipShopView::DoSell(int index)
{
    std::vector<MgrEquipShop::DataEquipShop::ShopItems>* items = MgrEquipShop::getInstance()->GetShopItems();
    if (items == nullptr || index < 0 || static_cast<size_t>(index) >= items->size()) {
        return;
    }
    // A reference into the shop's own list, so CostShopItem below is given the real entry and not
    // a copy.
    MgrEquipShop::DataEquipShop::ShopItems& item = (*items)[static_cast<size_t>(index)];
    if (item.selled) {
        StageFloatStr::Show(MgrLang::GetDesc("equip shop item already selled"));
        return;
    }
    // Without its template the offer cannot be delivered: nothing is paid or marked.
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(item.item.paramA);
    if (tmpl == nullptr) {
        StageFloatStr::Show(MgrLang::GetDesc("equip shop item missing"));
        return;
    }
    const int price = Price(item.item.paramC);
    MgrRoot* root = MgrRoot::getInstance();
    if (!root->IsIronEnough(price)) {
        StageFloatStr::Show(MgrLang::GetDesc("not enough iron"));
        return;
    }
    root->CostIron(price);
    // Read before the entry is handed to CostShopItem, so the new piece does not depend on what
    // that call does to it.
    const int quality = item.item.paramB;
    MgrEquipShop::getInstance()->CostShopItem(item);
    MgrEquipData::getInstance()->CreateEquipData(*tmpl, MgrEquip::EquipDefaultLevel, quality);
    MgrServer::getInstance()->CommitAction("EquipShopBuy", "");
    // The purchase is already complete here; an offer that has no cell on the page just gets no
    // sold animation.
    if (static_cast<size_t>(index) < shopItems.size()) {
        const ShopItemInfo& entry = shopItems[static_cast<size_t>(index)];
        EquipLook::SetShown(entry.nodeSelled.get(), true);
        if (Engine::Animator* animator = entry.animator.get()) {
            animator->Play("EquipShopSelled", 0, 0.0f);
        }
        MainCanvas::OnObjectDirty();
        EquipLook::SetShown(entry.btSell.get(), false);
    }
}

} // namespace Game
