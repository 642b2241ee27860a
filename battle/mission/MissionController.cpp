/*
 * Registers the component type that holds a scene's own mission switches.
 */
#include "battle/mission/MissionController.h"

namespace Game {

QV_REGISTER_TYPE(MissionController)

} // namespace Game
