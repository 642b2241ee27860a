#pragma once
// Coins on the floor: the run loot gets them, raised by the chapter's coin enhancement.
#include "battle/pickup/DropBehaviour.h"
#include "battle/pickup/DropFlyInfo.h"

namespace Game {

class DropCoin : public DropBehaviour {
    QV_COMPONENT(DropCoin, DropBehaviour, "Game.DropCoin")
    QV_FIELDS(coinValue, flyInfo)

public:
    int coinValue = 0;
    DropFlyInfo flyInfo;

protected:
    void OnTouch() override;
};

} // namespace Game
