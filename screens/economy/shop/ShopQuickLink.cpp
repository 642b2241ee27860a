#include "screens/economy/shop/ShopQuickLink.h"

#include "screens/economy/shop/ShopPage.h"

namespace Game {

void ShopQuickLink::Open(ShopPage* shopPage, const Engine::RectTransform* section)
{
    if (shopPage == nullptr) {
        return;
    }
    shopPage->ScrollToShopView(section);
}

} // namespace Game
