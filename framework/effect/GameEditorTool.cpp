/*
 * Registers the marker component's type and adds no behaviour.
 */
#include "framework/effect/GameEditorTool.h"

namespace Game {

QV_REGISTER_TYPE(GameEditorTool)

} // namespace Game
