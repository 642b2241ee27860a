#pragma once
// The room scene of a stage: builds the stage's rooms from the stage configuration. Only the
// configuration hand-over and the room lookups are here so far; the stage set-up comes with
// the battle's room scene.
#include "battle/room/RoomCtrl.h"
#include "battle/wave/RoomEnemyCtrl.h"
#include "framework/core/SingletonBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class RoomScene : public Utility::SingletonBehaviour<RoomScene> {
    QV_COMPONENT(RoomScene, Utility::SingletonBehaviour<RoomScene>, "Game.RoomScene")

public:
    // The stage configuration the next room scene builds; taken (and emptied) by its set-up.
    static inline std::optional<std::string> RoomSceneConfigPath;

    // The room numbered roomId (from 1); none outside the stage's rooms.
    RoomCtrl* GetRoomCtrl(int roomId) const;
    RoomEnemyCtrl* GetMonsterCtrl(int roomId) const;

protected:
    // In stage order.
    std::vector<Engine::Ref<RoomCtrl>> _roomCtrls;
};

} // namespace Game
