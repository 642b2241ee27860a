#pragma once
// Aether on the floor, for the run loot.
#include "battle/pickup/DropBehaviour.h"
#include "battle/pickup/DropFlyInfo.h"

namespace Game {

class DropAether : public DropBehaviour {
    QV_COMPONENT(DropAether, DropBehaviour, "Game.DropAether")
    QV_FIELDS(aetherValue, flyInfo)

public:
    int aetherValue = 0;
    DropFlyInfo flyInfo;

protected:
    void OnTouch() override;
};

} // namespace Game
