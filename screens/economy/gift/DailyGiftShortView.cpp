/*
 * Polls whether the daily gift entry and its dot should show, and on a click clears the dot and
 * opens the popup.
 */
#include "screens/economy/gift/DailyGiftShortView.h"

#include "account/MgrEdition.h"
#include "engine/Time.h"
#include "progression/gift/MgrDailyGift.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/gift/DailyGiftView.h"

namespace Game {

QV_REGISTER_TYPE(DailyGiftShortView)
QV_REGISTER_METHODS(DailyGiftShortView, OnClick)

void DailyGiftShortView::Update()
{
    // The tick starts at 0, so the first Update checks at once and later ones every 3 seconds.
    _activeCheckTick -= Engine::Time::deltaTime();
    if (_activeCheckTick > 0.0f) {
        return;
    }
    _activeCheckTick = 3.0f;
    ScreenNodes::SetShown(nodeShow.get(), MgrEdition::GetPermission(MgrEdition::EditionInfo::EditionPermission::Key_DailyGift));
    ScreenNodes::SetShown(redDot.get(), !MgrDailyGift::getInstance()->IsDoted());
}

void DailyGiftShortView::OnClick()
{
    MgrDailyGift& gifts = *MgrDailyGift::getInstance();
    if (!gifts.IsDoted()) {
        gifts.SetDoted();
        // Hidden here too, or the dot would linger until the next check.
        ScreenNodes::SetShown(redDot.get(), false);
    }
    DailyGiftView::DoShow(viewPrefab.get());
}

} // namespace Game
