#include "enemy/spawn/EnemySpawn.h"

QV_REGISTER_TYPE(EnemySpawn)

bool EnemySpawn::IsOutActiveAllowed() const
{
    for (const std::function<bool()>& condition : _outActiveConditions) {
        if (!condition()) {
            return false;
        }
    }
    return true;
}
