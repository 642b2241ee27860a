#pragma once
// A room of a stage. Only its number in the stage, its drop list and its enemy controller are
// here so far; activation, the room check and the doors come with the battle's rooms.
#include "battle/drop/DropInfoArray.h"
#include "battle/wave/RoomEnemyCtrl.h"
#include "engine/Component.h"

namespace Game {

class RoomCtrl : public Engine::Component {
    QV_COMPONENT(RoomCtrl, Engine::Component, "Game.RoomCtrl")
    QV_FIELDS(drops)

public:
    DropInfoArray drops;
    // 1-based position in the stage, set by the stage set-up.
    int roomSeqId = 0;
    Engine::Ref<RoomEnemyCtrl> enemyCtrl;
};

} // namespace Game
