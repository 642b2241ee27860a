#pragma once
// A bomb that hits every attackable enemy within a ring once.
#include "hero/bomb/BombEffect.h"

namespace Game {

class BombDamageRing : public BombEffect {
    QV_COMPONENT(BombDamageRing, BombEffect, "Game.BombDamageRing")

public:
    enum class BombDamageType : int { Tp_None = 0, Tp_KillDamage = 1, Tp_PetDamage = 2 };

    float ringRadius = 0.0f;
    float damage = 0.0f;
    BombDamageType damageType = BombDamageType::Tp_None;
    float damageParam = 0.0f;
    QV_FIELDS(bombEffect, ringRadius, damage, damageType, damageParam)

protected:
    void OnBomb() override;
};

} // namespace Game
