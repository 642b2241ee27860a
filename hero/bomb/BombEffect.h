#pragma once
// A blast on an effect template: the effect descriptors set it off each time an instance that
// carries it is created, after placement and before its end timer. Its variants (buff ring,
// bullets, damage ring) do their work in OnBomb.
#include "engine/Component.h"
#include "framework/container/InplaceFunction.h"
#include "framework/effect/GameShootEffect.h"

#include <optional>

namespace Game {

class BombEffect : public Engine::Component {
    QV_COMPONENT(BombEffect, Engine::Component, "Game.BombEffect")

public:
    // What a ring or a star of bullets deals: the plain number, a multiple of the last killing hit,
    // or a multiple of the pets' attack. The two kinds that deal damage name it each in their own
    // enum with these values.
    enum class DamageSource : int { Tp_None = 0, Tp_KillDamage = 1, Tp_PetDamage = 2 };

    std::optional<GameShootEffect> bombEffect;
    QV_FIELDS(bombEffect)

    virtual void DoBomb();

protected:
    virtual void OnBomb() = 0;

    static float CaculateDamage(float damage, DamageSource source, float damageParam);
    // Each attackable enemy on the squad's enemy layer within radius of the bomb.
    void ForEachEnemyInRing(float radius, const Utility::InplaceFunction<void(Engine::GameObject*)>& action) const;
};

} // namespace Game
