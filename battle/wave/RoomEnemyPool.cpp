/*
 * Passes each listed description to the scene's enemy pool, or does nothing when there is no pool.
 */
#include "battle/wave/RoomEnemyPool.h"

namespace Game {

QV_REGISTER_TYPE(RoomEnemyPool)

void RoomEnemyPool::RoomAwake()
{
    EnemyPool* pool = EnemyPool::getInstance();
    if (pool == nullptr) {
        return;
    }
    for (const EnemyPool::EnemyPoolInfo& info : pools) {
        pool->AddExtraEnemyPoolInfo(info);
    }
}

} // namespace Game
