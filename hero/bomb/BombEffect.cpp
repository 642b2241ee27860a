#include "hero/bomb/BombEffect.h"

#include "framework/run/GameGlobalParam.h"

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
        return global.deadDamage * damageParam;
    case DamageSource::Tp_PetDamage:
        // Plain damage until a pet has set its attack source.
        return global.petDamageFunc ? damageParam * static_cast<float>(global.petDamageFunc()) : damage;
    case DamageSource::Tp_None:
        break;
    }
    return damage;
}

} // namespace Game
