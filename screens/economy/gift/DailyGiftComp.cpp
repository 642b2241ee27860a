/*
 * Draws one gift pack and starts its purchase. Show remembers the template and sets every node
 * from the sold state and the buy type, so _redraw only has to call it again. DoBuy hands over to
 * an advertisement or a payment, and their callbacks mark the pack sold and redraw the row if it
 * still exists.
 */
#include "screens/economy/gift/DailyGiftComp.h"

#include "account/MgrAdvertisement.h"
#include "account/MgrPayment.h"
#include "framework/ui/GameUI.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/gift/GiftRewardCells.h"

namespace Game {

QV_REGISTER_TYPE(DailyGiftComp)
QV_REGISTER_METHODS(DailyGiftComp, DoBuy)

void DailyGiftComp::Show(const MgrDailyGift::DailyGiftRewardTemplate& tmpl)
{
    // Only the address is kept, so the template must outlive its use by this row.
    _rwdTmpl = &tmpl;
    const MgrDailyGift::DailyGiftRewardTemplate::DailyGiftReward* tier = tmpl.CaculateDailyGiftReward();
    const size_t shows = tier != nullptr && tier->shows ? tier->shows->size() : 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The cells are a fixed set: those beyond the tier's rewards are hidden, and rewards
        // beyond the cells are not drawn.
        ScreenNodes::SetShown(rewards[i].get(), i < shows);
        if (i < shows && rewards[i].get() != nullptr) {
            rewards[i]->Show((*tier->shows)[i]);
        }
    }
    const bool sold = MgrDailyGift::getInstance()->IsDailyGiftSelled(tmpl.index);
    // At most one of the three nodes shows, as being sold rules out both ways to buy.
    ScreenNodes::SetShown(nodeSelled.get(), sold);
    ScreenNodes::SetShown(nodeBuy.get(), !sold && tmpl.buyType == MgrDailyGift::DailyGiftRewardTemplate::Tp_Payment);
    ScreenNodes::SetShown(nodeAdv.get(), !sold && tmpl.buyType == MgrDailyGift::DailyGiftRewardTemplate::Tp_Adv);
    if (!sold && tmpl.buyType == MgrDailyGift::DailyGiftRewardTemplate::Tp_Payment) {
        // The price is stored in hundredths, so a buyValue of 600 is shown as 6.
        Utility::GameUI::SetText(txtBuyCost.get(), std::nullopt, static_cast<double>(tmpl.buyValue) / 100.0);
    }
    Utility::GameUI::SetText(txtTitle.get(), tmpl.title);
}

void DailyGiftComp::_redraw()
{
    if (_rwdTmpl != nullptr) {
        Show(*_rwdTmpl);
    }
}

void DailyGiftComp::DoBuy()
{
    // Ignores a click before the first Show or on a pack already sold today.
    if (_rwdTmpl == nullptr || MgrDailyGift::getInstance()->IsDailyGiftSelled(_rwdTmpl->index)) {
        return;
    }
    const int index = _rwdTmpl->index;
    Engine::Ref<DailyGiftComp> self(this);
    if (_rwdTmpl->buyType == MgrDailyGift::DailyGiftRewardTemplate::Tp_Adv) {
        // The callback gets the template and index by themselves, so the reward is granted even
        // when the row has gone by the time the video ends.
        const MgrDailyGift::DailyGiftRewardTemplate* gift = _rwdTmpl;
        MgrAdvertisement::getInstance()->DoAdv(
            gift->buyParam,
            [self, gift, index] {
                MgrDailyGift& gifts = *MgrDailyGift::getInstance();
                // Bought meanwhile: the day's pack is not granted twice.
                if (gifts.IsDailyGiftSelled(index)) {
                    return;
                }
                gifts.SetDailyGiftSelled(index);
                if (const auto* tier = gift->CaculateDailyGiftReward()) {
                    GiftRewardCells::GrantDrop(tier->drop);
                }
                if (DailyGiftComp* row = self.get()) {
                    row->_redraw();
                }
            },
            nullptr);
    } else if (_rwdTmpl->buyType == MgrDailyGift::DailyGiftRewardTemplate::Tp_Payment) {
        // The store grant marks the pack sold; marking it again here is harmless.
        MgrPayment::getInstance()->DoPay(_rwdTmpl->buyParam, [self, index] {
            MgrDailyGift::getInstance()->SetDailyGiftSelled(index);
            if (DailyGiftComp* row = self.get()) {
                row->_redraw();
            }
        });
    }
}

} // namespace Game
