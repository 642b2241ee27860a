/*
 * DoBomb plays the optional visual and then hands over to the variant's OnBomb, which can use the
 * shared damage formula and ring search here.
 */
#include "hero/bomb/BombEffect.h"

#include "enemy/registry/EnemyController.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/bulleteffect/OverlapHits.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(BombEffect)

void BombEffect::DoBomb()
{
    if (bombEffect) {
        bombEffect->Play();
    }
    OnBomb();
}

float BombEffect::CaculateDamage(float damage, DamageSource source, float damageParam)
{
    const GameGlobalParam& global = *GameGlobalParam::getInstance();
    switch (source) {
    case DamageSource::Tp_KillDamage:
        // The plain damage is ignored here: a killing hit of 200 with a parameter of 0.5 gives
        // 100.
        return global.deadDamage * damageParam;
    case DamageSource::Tp_PetDamage:
        // Plain damage until a pet has set its attack source.
        return global.petDamageFunc ? damageParam * static_cast<float>(global.petDamageFunc()) : damage;
    case DamageSource::Tp_None:
        break;
    }
    return damage;
}

void BombEffect::ForEachEnemyInRing(float radius, const Utility::InplaceFunction<void(Engine::GameObject*)>& action) const
{
    const PlayerController* squad = PlayerController::getInstance();
    const EnemyController* registry = EnemyController::getInstance();
    // Without a squad or an enemy registry the blast does nothing.
    if (squad == nullptr || registry == nullptr) {
        return;
    }
    // A killing hit may set off another bomb that refills the shared buffer: work on a copy.
    const OverlapHits hits = OverlapHits::Sphere(transform()->position(), radius, squad->enemyLayer);
    for (Engine::Collider* collider : hits) {
        Engine::GameObject* enemy = collider->gameObject();
        // Each enemy is checked right before its action, so one that an earlier action has made
        // unattackable is left out.
        if (registry->IsEnemyCanAttack(enemy)) {
            action(enemy);
        }
    }
}

} // namespace Game
