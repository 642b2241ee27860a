#include "enemy/attack/EnemyAttack.h"

QV_REGISTER_TYPE(EnemyAttack)
