#include "battle/room/RoomCtrl.h"

namespace Game {

QV_REGISTER_TYPE(RoomCtrl)

} // namespace Game
