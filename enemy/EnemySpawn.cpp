/*
 * Registers the global type EnemySpawn through the QV_REGISTER_TYPE macro.
 */
#include "enemy/EnemySpawn.h"

QV_REGISTER_TYPE(EnemySpawn)
