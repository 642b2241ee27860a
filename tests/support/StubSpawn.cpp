/*
 * Each successful release takes one from the spawner's remaining count and registers a new enemy,
 * which a later kill unregisters and destroys.
 */
#include "support/StubSpawn.h"

#include "enemy/registry/EnemyController.h"
#include "engine/Runtime.h"

namespace TestSupport {

QV_REGISTER_TYPE(StubSpawn)

bool StubSpawn::TryRelease()
{
    // With none left, the release conditions are not even asked.
    if (_realLeftEnemyAmount <= 0 || !IsOutActiveAllowed()) {
        return false;
    }
    --_realLeftEnemyAmount;
    Engine::GameObject* enemy = Engine::GameObject::Create(gameObject()->name() + "Enemy");
    ::EnemyController::getInstance()->RegisterEnemy(enemy);
    released.emplace_back(enemy);
    return true;
}

void StubSpawn::KillAll()
{
    for (const Engine::Ref<Engine::GameObject>& enemy : released) {
        // The list is never emptied here, so empty references are skipped.
        if (enemy) {
            ::EnemyController::getInstance()->UnregisterEnemy(enemy.get());
            Engine::Destroy(enemy.get());
        }
    }
}

} // namespace TestSupport
