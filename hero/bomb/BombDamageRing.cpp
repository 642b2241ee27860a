/*
 * Fixes the damage before visiting the ring, so a kill along the way cannot change what the
 * remaining enemies take.
 */
#include "hero/bomb/BombDamageRing.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"

namespace Game {

QV_REGISTER_TYPE(BombDamageRing)

void BombDamageRing::OnBomb()
{
    const float d = CaculateDamage(damage, static_cast<DamageSource>(damageType), damageParam);
    ForEachEnemyInRing(ringRadius, [d](Engine::GameObject* enemy) {
        // Either component is enough, and an enemy with both is still hit once.
        if (enemy->GetComponentInChildren<EnemyAttack>() != nullptr
            || enemy->GetComponentInChildren<EnemyAttackSkill>() != nullptr) {
            EnemyController::OnEnemyDamage(enemy, d, 0, 0, nullptr);
        }
    });
}

} // namespace Game
