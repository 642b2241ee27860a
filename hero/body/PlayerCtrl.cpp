#include "hero/body/PlayerCtrl.h"

namespace Game {

QV_REGISTER_TYPE(PlayerCtrl)

} // namespace Game
