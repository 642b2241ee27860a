#include "screens/economy/gift/DailyGiftView.h"

#include "engine/Log.h"
#include "progression/RewardRoll.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

void DailyGiftView::DoPayBuyDailyGift(const MgrDailyGift::DailyGiftRewardTemplate* gift)
{
    if (gift == nullptr) {
        Engine::Debug::LogError("DoPayBuyDailyGift without a daily gift");
        return;
    }
    // Also for a purchase delivered again later: the gift is not sold twice on one day.
    MgrDailyGift::getInstance()->SetDailyGiftSelled(gift->index);
    if (const auto* tier = gift->CaculateDailyGiftReward()) {
        DropRewardResult::ShowGranted(RewardRoll::RollAndApply(tier->drop));
    }
}

} // namespace Game
