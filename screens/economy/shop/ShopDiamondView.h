#pragma once
// The shop's section of diamond packs. While it is enabled its quick link brings the diamond
// counter's click here.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/economy/shop/ShopPage.h"
#include "screens/main/MainPageCtrl.h"

namespace Game {

class ShopDiamondView : public Engine::Component, public ShopPage::IShopPageItem {
    QV_COMPONENT(ShopDiamondView, Engine::Component, "Game.ShopDiamondView")
    QV_FIELDS(mainPage, shopPage)

public:
    Engine::Ref<MainPageCtrl> mainPage;
    Engine::Ref<ShopPage> shopPage;

    bool IsCanShow() override;
    void DoQuickLink();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
