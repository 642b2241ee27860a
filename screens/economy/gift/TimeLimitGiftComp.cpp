/*
 * Draws one gift row and forwards its two buttons. DoShow stores the gift and its template, which
 * OnAdv and OnPay later read, so a click before the first DoShow does nothing. The video path
 * grants the gift through TimeLimitGiftView, while the store path just starts the payment. Awake
 * hooks the end of the guide animation, which marks the gift as guided.
 */
#include "screens/economy/gift/TimeLimitGiftComp.h"

#include "account/MgrAdvertisement.h"
#include "account/MgrPayment.h"
#include "engine/GameObject.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"
#include "framework/runtime/GameCustomEvent.h"
#include "framework/ui/GameUI.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/gift/GiftRewardCells.h"
#include "screens/economy/gift/TimeLimitGiftView.h"

namespace Game {

QV_REGISTER_TYPE(TimeLimitGiftComp)
QV_REGISTER_METHODS(TimeLimitGiftComp, OnPay, OnAdv)

void TimeLimitGiftComp::Awake()
{
    _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    if (Engine::Animator* anim = _animator.get()) {
        Engine::Ref<TimeLimitGiftComp> self(this);
        // The handler holds a Ref and resolves it when the event fires, so a row that is gone by
        // then is skipped.
        Utility::GameCustomEvent::GetGameCustomEvent(anim->gameObject())->RegisterEvent("GuideEnd", [self] {
            TimeLimitGiftComp* row = self.get();
            if (row == nullptr || !row->_giftInfo) {
                return;
            }
            MgrTimeLimitGift& gifts = *MgrTimeLimitGift::getInstance();
            if (!gifts.IsTimeLimitGiftGuided(row->_giftInfo->tmplId)) {
                gifts.SetGuided(row->_giftInfo->tmplId);
            }
        });
    }
}

void TimeLimitGiftComp::DoShow(const GiftInfo& gInfo)
{
    // Template ids start at 1: 0 is no gift shown before.
    const int32_t previous = _giftInfo ? _giftInfo->tmplId : 0;
    _giftInfo = gInfo;
    _giftTmpl = MgrTimeLimitGift::getInstance()->GetTimeLimitGiftTemplate(gInfo.tmplId);
    // Without a template the row keeps its old texts, and the null _giftTmpl makes both buttons do
    // nothing.
    if (_giftTmpl == nullptr) {
        return;
    }
    const MgrTimeLimitGift::TimeLimitGiftTemplate& tmpl = *_giftTmpl;
    Utility::GameUI::SetText(txtName.get(), tmpl.name);
    // Time left is start plus duration minus now: start 1000, duration 600 and now 1300 give 300.
    // The saturating steps clamp at the int32 limits instead of overflowing.
    Utility::GameUI::SetTextTime2(
        txtTime.get(), Utility::SaturatingSub(Utility::SaturatingAdd(gInfo.startTime, tmpl.lastTime), Utility::GameDate::GetUnixTime()));
    GiftRewardCells::Show(tmpl.shows, nodeDrops.get(), dropPrefab.get(), _dropCompList);
    Utility::GameUI::SetText(txtDesc.get(), tmpl.desc);
    const bool pay = tmpl.buyType == MgrTimeLimitGift::TimeLimitGiftTemplate::Tp_Payment;
    ScreenNodes::SetShown(nodeAdv.get(), tmpl.buyType == MgrTimeLimitGift::TimeLimitGiftTemplate::Tp_Adv);
    ScreenNodes::SetShown(nodePay.get(), pay);
    if (pay) {
        // Both amounts are stored in hundredths, so 499 is passed on as 4.99.
        Utility::GameUI::SetText(txtCost.get(), std::nullopt, static_cast<double>(tmpl.buyValue) / 100.0);
        Utility::GameUI::SetText(txtPrice.get(), std::nullopt, static_cast<double>(tmpl.price) / 100.0);
    }
    // The popup redraws its rows twice a second, so the guide starts just when the row changes to
    // another unguided gift; otherwise each redraw would restart it from frame zero.
    if (previous != gInfo.tmplId && !gInfo.isGuided) {
        if (Engine::Animator* anim = _animator.get()) {
            anim->StopPlayback();
            anim->Play(GuideState, 0, 0.0f);
        }
    }
}

void TimeLimitGiftComp::OnAdv()
{
    if (!_giftInfo || _giftTmpl == nullptr || _giftTmpl->buyType != MgrTimeLimitGift::TimeLimitGiftTemplate::Tp_Adv ||
        MgrTimeLimitGift::getInstance()->IsTimeLimitGiftSelled(_giftInfo->tmplId)) {
        return;
    }
    // The id is copied because the row may show another gift, or be gone, when the video ends.
    const int32_t tmplId = _giftInfo->tmplId;
    MgrAdvertisement::getInstance()->DoAdv(
        _giftTmpl->buyParam,
        [tmplId] {
            // The hook grants nothing for a gift sold meanwhile.
            TimeLimitGiftView::DoPayBuyTimeLimitGift(MgrTimeLimitGift::getInstance()->GetTimeLimitGiftTemplate(tmplId));
        },
        nullptr);
}

void TimeLimitGiftComp::OnPay()
{
    if (!_giftInfo || _giftTmpl == nullptr || _giftTmpl->buyType != MgrTimeLimitGift::TimeLimitGiftTemplate::Tp_Payment ||
        MgrTimeLimitGift::getInstance()->IsTimeLimitGiftSelled(_giftInfo->tmplId)) {
        return;
    }
    MgrPayment::getInstance()->DoPay(_giftTmpl->buyParam, nullptr);
}

} // namespace Game
