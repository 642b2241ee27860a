/*
 * Readies a gift when it is sold or enough login days are counted; until then DoShow works out the
 * moment it will ripen and Update counts down to it every half second. When that moment is
 * reached, Update calls DoShow again, which checks the account afresh.
 */
#include "screens/economy/shop/ShopGiftCompLoginDay.h"

#include "engine/Time.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"
#include "framework/ui/GameUI.h"
#include "screens/economy/common/ScreenNodes.h"

namespace Game {

QV_REGISTER_TYPE(ShopGiftCompLoginDay)

void ShopGiftCompLoginDay::DoShow(const MgrShopGift::PayGiftTemplate* gift, ClickFunc onClickBuy)
{
    _payTmpl = gift;
    _onClickBuy = std::move(onClickBuy);
    _waitUnixTime = 0;
    if (gift == nullptr) {
        return;
    }
    MgrShopGift& gifts = *MgrShopGift::getInstance();
    const MgrShopGift::DataShopGift& data = *gifts.dataShopGift();
    if (gifts.IsPayGiftTemplateSelled(gift->id) || data.loginDayCount >= gift->payValue) {
        _showState(true);
        return;
    }
    const int32_t nextRefresh =
        Utility::GameDate::GetZoneNextDailyRefreshTime("Mountain Standard Time", data.loginRefreshTime, 18000);
    // The next refresh itself brings one day, hence the minus one. With payValue 5 and
    // loginDayCount 2, two days remain after it, so the wait ends at nextRefresh plus 172800
    // seconds.
    const int64_t days = static_cast<int64_t>(gift->payValue) - data.loginDayCount - 1;
    _waitUnixTime = Utility::SaturatingAdd(nextRefresh, Utility::SaturateToInt32(days * 86400));
    _showState(false);
}

void ShopGiftCompLoginDay::Update()
{
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick > 0.0f) {
        return;
    }
    _timeTick = 0.5f;
    if (!ScreenNodes::IsShown(ndBuy.get())) {
        return;
    }
    const int32_t now = Utility::GameDate::GetUnixTime();
    if (now < _waitUnixTime) {
        Utility::GameUI::SetTextTime2(txtWait.get(), _waitUnixTime - now);
    } else {
        DoShow(_payTmpl, _onClickBuy);
    }
}

} // namespace Game
