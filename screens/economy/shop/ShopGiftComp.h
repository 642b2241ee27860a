#pragma once
// One gift offer of the shop's gift section: its buy state until it is sold, then its confirm
// state until its reward is taken.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "progression/shop/MgrShopGift.h"

#include <functional>

namespace Game {

class ShopGiftComp : public Engine::Component {
    QV_COMPONENT(ShopGiftComp, Engine::Component, "Game.ShopGiftComp")
    QV_FIELDS(ndBuy, ndConfirm)

public:
    using ClickFunc = std::function<void(const MgrShopGift::PayGiftTemplate*)>;

    Engine::Ref<Engine::RectTransform> ndBuy;
    Engine::Ref<Engine::RectTransform> ndConfirm;

    virtual void DoShow(const MgrShopGift::PayGiftTemplate* gift, ClickFunc onClickBuy);
    // The widget's button.
    void DoPurchase();

    const MgrShopGift::PayGiftTemplate* payTmpl() const { return _payTmpl; }

protected:
    void _showState(bool ready);

    const MgrShopGift::PayGiftTemplate* _payTmpl = nullptr;
    ClickFunc _onClickBuy;
};

} // namespace Game
