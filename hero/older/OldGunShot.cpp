/*
 * Builds the two callbacks a bullet carries, so that bullets need not know the registry
 * themselves.
 */
#include "hero/older/OldGunShot.h"

#include "enemy/registry/EnemyController.h"

namespace OldGunShot {

Gun::ShootCheckTarget EnemyCheck()
{
    return [](Engine::GameObject* obj) {
        const EnemyController* registry = EnemyController::getInstance();
        // Without a registry nothing counts as attackable.
        return registry != nullptr && registry->IsEnemyCanAttack(obj);
    };
}

Gun::ShootTarget EnemyHit(Engine::GameObject* shooter)
{
    // Held as a reference because the hit comes later, when the shooter may be gone.
    return [killer = Engine::Ref<Engine::GameObject>(shooter)](Engine::GameObject* enemy, float damage, int accuracy,
               int style) { EnemyController::OnEnemyDamage(enemy, damage, accuracy, style, killer.get()); };
}

} // namespace OldGunShot
