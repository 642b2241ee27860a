#pragma once
// The coin packs of the shop, bought with diamonds; the coins of a pack grow with chapter
// progress. Its quick link brings the coin counter's click here.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "screens/economy/shop/ShopPage.h"
#include "screens/main/MainPageCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game {

class ShopCoin : public Engine::Component {
    QV_COMPONENT(ShopCoin, Engine::Component, "Game.ShopCoin")
    QV_FIELDS(coinInfos, mainPage, shopPage)

public:
    struct CoinInfo {
        Engine::Ref<Engine::Button> btBuy;
        Engine::Ref<Engine::Graphic> txtValue;
        Engine::Ref<Engine::Graphic> txtCost;
        Engine::Ref<Engine::Image> imgIcon;
        QV_JSON(CoinInfo, btBuy, txtValue, txtCost, imgIcon)
    };

    // Entry i shows pack i + 1.
    std::vector<CoinInfo> coinInfos;
    Engine::Ref<MainPageCtrl> mainPage;
    Engine::Ref<ShopPage> shopPage;

    // Pack ids from 1.
    void DoBuy(int id);
    void DoQuickLink();

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _doBuy(int id);
    void _show();

    MgrData::ListenerId _listener{};
};

} // namespace Game
