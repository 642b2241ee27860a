#pragma once
// The shop's gift offers: one widget per gift chain, showing the chain's first gift whose
// reward is not taken. Paid gifts are bought in the store, login-day gifts ripen with login days;
// both are then confirmed to receive their reward.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/economy/shop/ShopGiftComp.h"
#include "progression/shop/MgrShopGift.h"
#include "screens/economy/shop/ShopPage.h"

#include <vector>

namespace Game {

class ShopGift : public Engine::Component, public ShopPage::IShopPageItem {
    QV_COMPONENT(ShopGift, Engine::Component, "Game.ShopGift")
    QV_FIELDS(showFuncId, showCompPrefabs)

public:
    int showFuncId = 0;
    // By a gift's showIndex.
    std::vector<Engine::Ref<Engine::GameObject>> showCompPrefabs;

    bool IsCanShow() override;
    void DoPurchase(const MgrShopGift::PayGiftTemplate* gift);
    void DoLoginDay(const MgrShopGift::PayGiftTemplate* gift);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Engine::Ref<ShopGiftComp>>& showCompList() const { return _showCompList; }

private:
    void _update();
    static void _reward(const MgrShopGift::PayGiftTemplate& gift);
    ShopGiftComp* _newComp(const MgrShopGift::PayGiftTemplate& gift);

    std::vector<Engine::Ref<ShopGiftComp>> _showCompList;
    MgrData::ListenerId _rootListener{};
    MgrData::ListenerId _giftListener{};
};

} // namespace Game
