#pragma once
// A mission token: touching it sets a mission parameter, and it goes at once.
#include "battle/pickup/DropBehaviour.h"

namespace Game {

class DropMissionParam : public DropBehaviour {
    QV_COMPONENT(DropMissionParam, DropBehaviour, "Game.DropMissionParam")
    QV_FIELDS(missionParam, missionValue)

public:
    int missionParam = 0;
    int missionValue = 0;

protected:
    void OnTouch() override;
};

} // namespace Game
