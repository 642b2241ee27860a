#pragma once
// The time-limited gift screen. Its store grant of a gift is what the purchase bookkeeping runs.
#include "engine/TypeName.h"
#include "progression/gift/MgrTimeLimitGift.h"

namespace Game {

class TimeLimitGiftView {
    QV_TYPE_NAME("Game.TimeLimitGiftView")

public:
    static void DoPayBuyTimeLimitGift(const MgrTimeLimitGift::TimeLimitGiftTemplate* gift);
};

} // namespace Game
