#include "screens/campaign/hero/HeroStar.h"

namespace Game {

QV_REGISTER_TYPE(HeroStar)

} // namespace Game
