#include "hero/bomb/BombDamageRing.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "hero/bulleteffect/OverlapHits.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(BombDamageRing)

void BombDamageRing::OnBomb()
{
    const float d = CaculateDamage(damage, static_cast<DamageSource>(damageType), damageParam);
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return;
    }
    // A killing hit may set off another bomb that refills the shared buffer: work on a copy.
    const OverlapHits hits = OverlapHits::Sphere(transform()->position(), ringRadius, squad->enemyLayer);
    for (Engine::Collider* collider : hits) {
        Engine::GameObject* enemy = collider->gameObject();
        if (!EnemyController::IsEnemyCanAttack(enemy)) {
            continue;
        }
        if (enemy->GetComponentInChildren<EnemyAttack>() != nullptr
            || enemy->GetComponentInChildren<EnemyAttackSkill>() != nullptr) {
            EnemyController::OnEnemyDamage(enemy, d, 0, 0, nullptr);
        }
    }
}

} // namespace Game
