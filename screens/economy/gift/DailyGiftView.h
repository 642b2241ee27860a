#pragma once
// The daily gift screen. Its store grant of a daily gift pack is what the purchase bookkeeping runs.
#include "engine/TypeName.h"
#include "progression/gift/MgrDailyGift.h"

namespace Game {

class DailyGiftView {
    QV_TYPE_NAME("Game.DailyGiftView")

public:
    static void DoPayBuyDailyGift(const MgrDailyGift::DailyGiftRewardTemplate* gift);
};

} // namespace Game
