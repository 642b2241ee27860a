/*
 * Switches the main page to the shop page's parent before scrolling to the section; a missing main
 * page skips the switch, a missing shop page everything.
 */
#include "screens/economy/shop/ShopQuickLink.h"

#include "engine/Transform.h"
#include "screens/economy/shop/ShopPage.h"
#include "screens/main/MainPageCtrl.h"

namespace Game {

void ShopQuickLink::Open(MainPageCtrl* mainPage, ShopPage* shopPage, const Engine::RectTransform* section)
{
    if (shopPage == nullptr) {
        return;
    }
    if (mainPage != nullptr) {
        mainPage->SwitchToPage(shopPage->transform()->parent());
    }
    shopPage->ScrollToShopView(section);
}

} // namespace Game
