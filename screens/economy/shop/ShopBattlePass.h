#pragma once
// The shop's battle pass offer: shown while the season's sales window lasts and the paid tier
// is not bought; otherwise it keeps its place in the list at height 0.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/economy/shop/ShopPage.h"

namespace Game {

class ShopBattlePass : public Engine::Component, public ShopPage::IShopPageItem {
    QV_COMPONENT(ShopBattlePass, Engine::Component, "Game.ShopBattlePass")
    QV_FIELDS(nodeShow, txtVipCost)

public:
    Engine::Ref<Engine::RectTransform> nodeShow;
    Engine::Ref<Engine::Graphic> txtVipCost;

    bool IsCanShow() override;
    void DoBuyVip();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The offer is on sale now.
    static bool IsOfferLive();

private:
    void _init();
    void _update();

    float _oriHeight = 0.0f;
    float _activeTimeTick = 0.0f;
    MgrData::ListenerId _listener{};
};

} // namespace Game
