#pragma once
// Guaranteed stage drops. No forced drop waits until the chapter launch builds them.
#include "engine/TypeName.h"

#include <functional>

namespace Game {

class ForceStageDropMgr {
    QV_TYPE_NAME("Game.ForceStageDropMgr")

public:
    // One drop event of withDropId: calls dropFunc(forceDropId) for each forced drop due now.
    static void CaculateForceStageDrop(int withDropId, const std::function<void(int)>& dropFunc);
};

} // namespace Game
