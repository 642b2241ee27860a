#pragma once
// The battle pass screen. Its store grant of the paid tier is what the purchase bookkeeping runs.
#include "engine/TypeName.h"

namespace Game {

class BattlePassView {
    QV_TYPE_NAME("Game.BattlePassView")

public:
    static void DoPayBuyBattlePass();
};

} // namespace Game
