/*
 * Runs the daily gift popup and the store grant of a pack. Awake builds one row per template, and
 * Update refreshes the countdown to the next daily refresh. Buying is left to the rows, which
 * redraw themselves. DoPayBuyDailyGift is static and uses no popup state, so a purchase can be
 * granted while the popup is closed.
 */
#include "screens/economy/gift/DailyGiftView.h"

#include "account/MgrRoot.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/config/GameDate.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "screens/economy/gift/GiftRows.h"
#include "progression/RewardRoll.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

QV_REGISTER_TYPE(DailyGiftView)
QV_REGISTER_METHODS(DailyGiftView, DoClose)

void DailyGiftView::DoShow(const Engine::GameObject* prefab)
{
    ViewStack::OpenStackPopup<DailyGiftView>(ViewName, prefab, true);
}

void DailyGiftView::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

void DailyGiftView::Awake()
{
    const std::vector<MgrDailyGift::DailyGiftRewardTemplate>& gifts = MgrDailyGift::getInstance()->GetDailyGiftTmpls();
    Engine::RectTransform* content = showList.get() != nullptr ? showList->content.get() : nullptr;
    // Rows are matched to templates by index and keep pointers into this list, which is why it is
    // taken by reference.
    GiftRows::Stack(_compList, gifts.size(), content, compPrefab.get(),
        [&](DailyGiftComp& row, size_t i) { row.Show(gifts[i]); });
}

void DailyGiftView::Update()
{
    _activeTimeTick -= Engine::Time::deltaTime();
    if (_activeTimeTick > 0.0f) {
        return;
    }
    // Twice a second is enough for a countdown in whole seconds.
    _activeTimeTick = 0.5f;
    const int32_t now = Utility::GameDate::GetUnixTime();
    Utility::GameUI::SetTextTime2(
        txtTime.get(), Utility::GameDate::GetZoneNextDailyRefreshTime(MgrRoot::DailyTimeZone, now, MgrRoot::DailyRefreshTime) - now);
}

void DailyGiftView::DoPayBuyDailyGift(const MgrDailyGift::DailyGiftRewardTemplate* gift)
{
    if (gift == nullptr) {
        Engine::Debug::LogError("DoPayBuyDailyGift without a daily gift");
        return;
    }
    // Also for a purchase delivered again later: the gift is not sold twice on one day.
    MgrDailyGift::getInstance()->SetDailyGiftSelled(gift->index);
    // Without a current tier the pack still counts as sold, but nothing is rolled or shown.
    if (const auto* tier = gift->CaculateDailyGiftReward()) {
        DropRewardResult::ShowGranted(RewardRoll::RollAndApply(tier->drop));
    }
}

} // namespace Game
