/*
 * Registers the asset base type; its two methods are inline.
 */
#include "framework/run/GameScriptable.h"

QV_REGISTER_TYPE(GameScriptable)
