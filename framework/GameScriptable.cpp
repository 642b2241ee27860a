/*
 * Registers the GameScriptable type with the engine's type system.
 */
#include "framework/GameScriptable.h"

QV_REGISTER_TYPE(GameScriptable)
