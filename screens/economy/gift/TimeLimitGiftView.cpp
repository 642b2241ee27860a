#include "screens/economy/gift/TimeLimitGiftView.h"

#include "engine/Log.h"
#include "progression/RewardRoll.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

void TimeLimitGiftView::DoPayBuyTimeLimitGift(const MgrTimeLimitGift::TimeLimitGiftTemplate* gift)
{
    if (gift == nullptr) {
        Engine::Debug::LogError("DoPayBuyTimeLimitGift without a time-limited gift");
        return;
    }
    MgrTimeLimitGift& gifts = *MgrTimeLimitGift::getInstance();
    if (gifts.IsTimeLimitGiftSelled(gift->id)) {
        return;
    }
    gifts.SetSelled(gift->id);
    DropRewardResult::ShowGranted(RewardRoll::RollAndApply(gift->drop));
}

} // namespace Game
