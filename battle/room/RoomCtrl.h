#pragma once
// A room of a stage. Exactly one room is active at a time; its check, every 300 ms of logic
// time, closes the door behind the squad, and once the room is cleared rolls its drops, waits
// for them and for the game lock, opens the exit door and activates the next room. Activation
// makes the room's parameter set the active one and writes the run snapshot.
#include "battle/drop/DropInfoArray.h"
#include "battle/mission/TriggerCondition.h"
#include "battle/room/RoomDoor.h"
#include "battle/wave/RoomEnemyCtrl.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class RoomParam;

class RoomCtrl : public Engine::Component {
    QV_COMPONENT(RoomCtrl, Engine::Component, "Game.RoomCtrl")
    QV_FIELDS(roomGroupTag, roomAppearId, outDoor, drops, inDoorClose, inDoorNode)

public:
    std::string roomGroupTag;
    // 0 or less: not counted.
    int roomAppearId = 0;
    Engine::Ref<RoomDoor> outDoor;
    DropInfoArray drops;
    // When all hold (and there is one), the previous room's exit closes behind the squad.
    std::optional<std::vector<TriggerCondition>> inDoorClose;
    // Lands on the previous room's exit door when the stage chains the rooms.
    Engine::Ref<Engine::GameObject> inDoorNode;
    // The current room, or one already passed.
    bool isRoomActive = false;
    bool isRoomDrop = false;
    // 1-based position in the stage, set by the stage set-up.
    int roomSeqId = 0;
    Engine::Ref<RoomCtrl> nextRoom;
    Engine::Ref<RoomCtrl> prevRoom;
    Engine::Ref<RoomEnemyCtrl> enemyCtrl;

    // Right after the stage set-up created the room and gave it its sequence.
    void DoAwake();
    void Start() override;

    void DoRoomActive();
    // Once per room.
    void DoRoomDrop();
    void DoRoomClose() {}

    const std::shared_ptr<RoomParam>& roomParam() const { return _rParam; }
    bool isChecking() const { return _checking; }

private:
    // The logic-timer callback; false ends it.
    bool _roomCheck();

    std::shared_ptr<RoomParam> _rParam;
    bool _checking = false;
};

} // namespace Game
