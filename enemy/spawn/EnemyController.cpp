/*
 * Keeps the list of live enemies and the count of announced ones, whose sum is the active amount.
 * Registering moves an announced enemy from the count to the list, so the sum holds steady.
 */
#include "enemy/spawn/EnemyController.h"

#include "enemy/spawn/EnemySpawn.h"
#include "framework/container/Int32.h"

#include <algorithm>

QV_REGISTER_TYPE(EnemyController)

int EnemyController::enemyAmountActive() const
{
    int alive = 0;
    for (const Engine::Ref<Engine::GameObject>& enemy : _enemies) {
        if (enemy) {
            ++alive;
        }
    }
    return Utility::WrapAdd(alive, _announcedAmount);
}

void EnemyController::AddExtraEnemySpawn(EnemySpawn* spawn)
{
    if (spawn == nullptr) {
        return;
    }
    spawn->SetLeftEnemyAmount(spawn->enemyAmount);
    _spawns.emplace_back(spawn);
    enemyAmountLeft = Utility::WrapAdd(enemyAmountLeft, spawn->enemyAmount);
}

void EnemyController::RegisterEnemy(Engine::GameObject* enemy)
{
    if (enemy == nullptr) {
        return;
    }
    // With nothing announced the count stays at 0 instead of going negative.
    if (_announcedAmount > 0) {
        --_announcedAmount;
    }
    _enemies.emplace_back(enemy);
}

void EnemyController::UnregisterEnemy(Engine::GameObject* enemy)
{
    std::erase_if(_enemies, [enemy](const Engine::Ref<Engine::GameObject>& entry) {
        // Entries whose object is gone are swept out too; a null argument removes only those.
        return entry.get() == nullptr || entry.get() == enemy;
    });
}
