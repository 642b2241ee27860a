#pragma once
// A login-day gift: it waits, with a countdown, until the account has logged in on enough
// refresh days, then waits to be confirmed.
#include "engine/ui/Graphic.h"
#include "screens/economy/shop/ShopGiftComp.h"

namespace Game {

class ShopGiftCompLoginDay : public ShopGiftComp {
    QV_COMPONENT(ShopGiftCompLoginDay, ShopGiftComp, "Game.ShopGiftCompLoginDay")
    QV_FIELDS(txtWait)

public:
    Engine::Ref<Engine::Graphic> txtWait;

    void DoShow(const MgrShopGift::PayGiftTemplate* gift, ClickFunc onClickBuy) override;
    void Update() override;

    int32_t waitUnixTime() const { return _waitUnixTime; }

private:
    int32_t _waitUnixTime = 0;
    float _timeTick = 0.0f;
};

} // namespace Game
