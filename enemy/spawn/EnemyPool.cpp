#include "enemy/spawn/EnemyPool.h"

QV_REGISTER_TYPE(EnemyPool)
