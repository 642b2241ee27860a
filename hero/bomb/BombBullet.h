#pragma once
// A bomb that fires a star of bullets around itself, evenly spread about the vertical axis.
#include "hero/bomb/BombEffect.h"

namespace Game {

class BombBullet : public BombEffect {
    QV_COMPONENT(BombBullet, BombEffect, "Game.BombBullet")

public:
    enum class BombBulletDamageType : int { Tp_None = 0, Tp_KillDamage = 1, Tp_PetDamage = 2 };

    float damage = 0.0f;
    BombBulletDamageType damageType = BombBulletDamageType::Tp_None;
    float damageParam = 0.0f;
    Engine::Ref<Engine::GameObject> bullet;
    int bulletAmount = 8;
    // Height of the bullets' start.
    float yPos = 1.0f;
    QV_FIELDS(bombEffect, damage, damageType, damageParam, bullet, bulletAmount, yPos)

protected:
    void OnBomb() override;
};

} // namespace Game
