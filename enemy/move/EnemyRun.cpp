#include "enemy/move/EnemyRun.h"

QV_REGISTER_TYPE(EnemyRun)
