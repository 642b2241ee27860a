/*
 * Registers the hurt and dead effect base types with the engine.
 */
#include "enemy/effect/EnemyDeadEffect.h"
#include "enemy/effect/EnemyHurtEffect.h"

QV_REGISTER_TYPE(EnemyHurtEffect)
QV_REGISTER_TYPE(EnemyDeadEffect)
