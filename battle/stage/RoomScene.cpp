#include "battle/stage/RoomScene.h"

namespace Game {

QV_REGISTER_TYPE(RoomScene)

RoomCtrl* RoomScene::GetRoomCtrl(int roomId) const
{
    if (roomId < 1 || static_cast<size_t>(roomId) > _roomCtrls.size()) {
        return nullptr;
    }
    return _roomCtrls[static_cast<size_t>(roomId - 1)].get();
}

RoomEnemyCtrl* RoomScene::GetMonsterCtrl(int roomId) const
{
    const RoomCtrl* room = GetRoomCtrl(roomId);
    return room ? room->enemyCtrl.get() : nullptr;
}

} // namespace Game
