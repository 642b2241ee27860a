/*
 * Registers the settings component's type and adds no behaviour.
 */
#include "framework/effect/GameLangTool.h"

namespace Game {

QV_REGISTER_TYPE(GameLangTool)

} // namespace Game
