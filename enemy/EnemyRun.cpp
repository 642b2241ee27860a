/*
 * Registers the global type EnemyRun through the QV_REGISTER_TYPE macro.
 */
#include "enemy/EnemyRun.h"

QV_REGISTER_TYPE(EnemyRun)
