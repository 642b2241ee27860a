#pragma once
// A monster whose attack is a sustained stream from its muzzle for a set time, after an optional
// charge-up effect.
#include "enemy/attack/ContinuousBullet.h"
#include "enemy/attack/EnemyAttack.h"
#include "engine/TypeRegistry.h"

namespace Engine {
class ParticleSystem;
}

class EnemyAttackContinuous : public EnemyAttack {
    QV_COMPONENT(EnemyAttackContinuous, EnemyAttack, "EnemyAttackContinuous")
    QV_FIELDS(attackDuration, canRotateWhenAttack, muzzle, bullet, prepareTime, preparePrefab)

public:
    enum class State : int { NotAttack = 0, Prepare = 1, Attacking = 2 };

    float attackDuration = 2.0f;
    bool canRotateWhenAttack = false;
    Engine::Ref<Engine::Transform> muzzle;
    Engine::Ref<Engine::GameObject> bullet;
    // Used only above 0.01 and with a charge-up effect.
    float prepareTime = 0.0f;
    Engine::Ref<Engine::GameObject> preparePrefab;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    State state() const { return _state; }

protected:
    void OnAttackBegan() override;

private:
    void _startStream();
    void _cancel();

    State _state = State::NotAttack;
    float _timeTick = 0.0f;
    float _speedFactor = 1.0f;
    bool _oldLockRotation = false;
    Engine::Ref<Engine::GameObject> _bullet;
    ContinuousBullet* _bulletComponent = nullptr;
    Engine::Ref<Engine::GameObject> _prepare;
    Engine::Ref<Engine::ParticleSystem> _prepareEffect;
};
