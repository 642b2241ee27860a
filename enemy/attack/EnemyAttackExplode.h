#pragma once
// A monster whose attack is a warning ring and then a blast that hurts every hero in its radius
// and destroys the monster; or one that blasts only at its death.
#include "enemy/attack/EnemyAttack.h"
#include "engine/TypeRegistry.h"

#include <array>

namespace Engine {
class Collider;
}

class EnemyAttackExplode : public EnemyAttack {
    QV_COMPONENT(EnemyAttackExplode, EnemyAttack, "EnemyAttackExplode")
    QV_FIELDS(explodeRadius, originalRadius, explodeEffectPrefab, ringPrefab, originalRingRadius, explodeOnDead)

public:
    float explodeRadius = 2.0f;
    // Radii of the blast effect and of the ring at scale 1.
    float originalRadius = 1.0f;
    Engine::Ref<Engine::GameObject> explodeEffectPrefab;
    Engine::Ref<Engine::GameObject> ringPrefab;
    float originalRingRadius = 1.2f;
    bool explodeOnDead = false;

    // The blast: the attack clip's event, or the death clip's with explodeOnDead.
    void OnExplode();
    void OnDeadTime() override;
    void Update() override;

    Engine::GameObject* ring() const { return _ring.get(); }

protected:
    void OnAttackBegan() override;

private:
    void _returnRing();

    std::array<Engine::Collider*, 128> _targets{};
    Engine::Ref<Engine::GameObject> _ring;
    float _updateWaitTime = 0.0f;
};
