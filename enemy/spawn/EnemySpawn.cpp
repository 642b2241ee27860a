#include "enemy/spawn/EnemySpawn.h"

QV_REGISTER_TYPE(EnemySpawn)
