/*
 * Guards the one-time health fill with a flag, so later checks don't heal.
 */
#include "hero/older/PlayerOldInfo.h"

void PlayerOldInfo::Initialize()
{
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    health = maxHealth;
}

bool PlayerOldInfo::IsAlive()
{
    Initialize();
    return health > 0.0f;
}
