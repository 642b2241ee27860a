#pragma once
// The flame stream of a continuous attacker: it damages the heroes inside a capsule in front of
// its origin at a fixed interval while the stream lasts; walls shield.
#include "enemy/attack/ContinuousBullet.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

#include <array>

namespace Engine {
class Collider;
}

class FireBullet : public Engine::Component, public ContinuousBullet {
    QV_COMPONENT(FireBullet, Engine::Component, "FireBullet")
    QV_FIELDS(fireRadius, fireLength, damageInterval, obstacleLayer)

public:
    // Radius of the damaging capsule, and where along the stream it starts.
    float fireRadius = 0.5f;
    // Length of the flame particles at scale 1.
    float fireLength = 1.0f;
    float damageInterval = 0.2f;
    int obstacleLayer = 0;

    void Awake() override;
    void FixedUpdate() override;
    void BeginAttack(EnemyAttackContinuous& shooter, const Gun::ShootCheckTarget& checkFunc,
        const Gun::ShootTarget& damageFunc) override;
    void StopAttack() override;

    float realLength() const { return _realLen; }
    bool isFiring() const { return _beginFire; }

private:
    void _damageTick();

    Engine::Ref<EnemyAttackContinuous> _shooter;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    Engine::Ref<Engine::ParticleSystem> _fireParticle;
    bool _beginFire = false;
    std::array<Engine::Collider*, 20> _enemies{};
    float _timeTick = 0.0f;
    float _speedFactor = 1.0f;
    float _realLen = 0.0f;
};
