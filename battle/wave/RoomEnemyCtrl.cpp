#include "battle/wave/RoomEnemyCtrl.h"

namespace Game {

QV_REGISTER_TYPE(RoomEnemyCtrl)

} // namespace Game
