/*
 * Binds a gift and its click handler to the widget and picks the confirm or the buy node by
 * whether the gift is sold; the button then hands the stored gift back to that handler.
 */
#include "screens/economy/shop/ShopGiftComp.h"

#include "screens/economy/common/ScreenNodes.h"

namespace Game {

QV_REGISTER_TYPE(ShopGiftComp)
QV_REGISTER_METHODS(ShopGiftComp, DoPurchase)

void ShopGiftComp::DoShow(const MgrShopGift::PayGiftTemplate* gift, ClickFunc onClickBuy)
{
    _payTmpl = gift;
    _onClickBuy = std::move(onClickBuy);
    _showState(gift != nullptr && MgrShopGift::getInstance()->IsPayGiftTemplateSelled(gift->id));
}

void ShopGiftComp::_showState(bool ready)
{
    ScreenNodes::SetShown(ndConfirm.get(), ready);
    ScreenNodes::SetShown(ndBuy.get(), !ready);
}

void ShopGiftComp::DoPurchase()
{
    if (_onClickBuy) {
        // A copy: the click may replace this widget.
        const ClickFunc click = _onClickBuy;
        click(_payTmpl);
    }
}

} // namespace Game
