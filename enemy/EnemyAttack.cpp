/*
 * Registers the global type EnemyAttack through the QV_REGISTER_TYPE macro.
 */
#include "enemy/EnemyAttack.h"

QV_REGISTER_TYPE(EnemyAttack)
