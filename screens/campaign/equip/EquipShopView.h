/*
 * Declares the page and the cell layout that its offers are drawn into. Awake fills the cells, and
 * Update refreshes the countdown through a private timer. DoRefresh and DoSell act on the shared
 * shop, so the page keeps no copy of the offers.
 */
#pragma once
// The equipment shop page of the enhance popup: pieces offered for iron, rolled again with the
// day's free refreshes or for diamonds.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Game {

class EquipShopView : public Engine::Component {
    QV_COMPONENT(EquipShopView, Engine::Component, "Game.EquipShopView")
    QV_FIELDS(shopItems, nodeFreeRefresh, nodeDiamondRefresh, txtRefreshCost, freeRefreshTime)

public:
    // The widgets of one offer, filled from the shop entry at the same position in the list.
    // nodeSelled and btSell are shown in turn: the first once the offer is sold, the second until
    // then.
    class ShopItemInfo {
    public:
        Engine::Ref<Engine::Graphic> txtName;
        Engine::Ref<Engine::Graphic> txtCost;
        Engine::Ref<Engine::Image> imgQualityBase;
        Engine::Ref<Engine::Image> imgQualityHigh;
        Engine::Ref<Engine::Image> imgTag;
        Engine::Ref<Engine::Image> imgIcon;
        Engine::Ref<Engine::Image> subTypeTag;
        Engine::Ref<Engine::RectTransform> nodeSelled;
        Engine::Ref<Engine::Button> btSell;
        Engine::Ref<Engine::Animator> animator;

        QV_JSON(ShopItemInfo, txtName, txtCost, imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag,
            nodeSelled, btSell, animator)
    };

    // Its size limits how many offers are drawn, not how many DoSell accepts.
    std::vector<ShopItemInfo> shopItems;
    Engine::Ref<Engine::RectTransform> nodeFreeRefresh;
    Engine::Ref<Engine::RectTransform> nodeDiamondRefresh;
    Engine::Ref<Engine::Graphic> txtRefreshCost;
    Engine::Ref<Engine::Graphic> freeRefreshTime;

    void DoRefresh();
    void DoSell(int index);

    void Awake() override;
    void Update() override;

    // The iron price after the shop discount.
    static int Price(int price);

private:
    void _show();
    void _showCountdown();

    // Seconds gathered since the last countdown check in Update.
    float _updateRefreshTimeTick = 0.0f;
};

} // namespace Game
