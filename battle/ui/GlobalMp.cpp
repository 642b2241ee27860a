#include "battle/ui/GlobalMp.h"

namespace Game {

QV_REGISTER_TYPE(GlobalMp)

} // namespace Game
