/*
 * Deals damage at intervals along a flame while an attack lasts. BeginAttack stores the shooter
 * and its callbacks, works out the reach and starts the particles; FixedUpdate then times
 * _damageTick until StopAttack. _beginFire is the switch between the two states.
 */
#include "enemy/bullet/FireBullet.h"

#include "enemy/attack/EnemyAttackContinuous.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "skill/buff/BuffTypeDef.h"

#include <span>
#include <stdexcept>

QV_REGISTER_TYPE(FireBullet)

void FireBullet::Awake()
{
    _fireParticle = Engine::Ref<Engine::ParticleSystem>(gameObject()->GetComponentInChildren<Engine::ParticleSystem>(true));
}

void FireBullet::BeginAttack(
    EnemyAttackContinuous& shooter, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc)
{
    _shooter = Engine::Ref<EnemyAttackContinuous>(&shooter);
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _beginFire = true;
    _timeTick = damageInterval; // the first tick comes in the first step
    _speedFactor = shooter.GetActionSpeedParameter();
    const Engine::Transform* muzzle = shooter.muzzle ? shooter.muzzle.get() : shooter.transform();
    // attackRadis counts from the shooter's root, but the flame starts at the muzzle: a radius of
    // 5 with the muzzle 1 away leaves a length of 4.
    const float m = Engine::Math::Distance(muzzle->position(), shooter.rootObj()->transform()->position());
    if (shooter.attackRadis < m) {
        // Switched off before the throw, so FixedUpdate does not fire with a length left from an
        // earlier attack.
        _beginFire = false;
        throw std::runtime_error("attackRadius is too small");
    }
    _realLen = shooter.attackRadis - m;
    if (Engine::ParticleSystem* particles = _fireParticle.get()) {
        // Stretches the particles to the real reach: length 4 with fireLength 2 gives scale 2. A
        // fireLength of zero or less keeps scale 1 and avoids the division.
        particles->transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, fireLength > 0.0f ? _realLen / fireLength : 1.0f));
        particles->Play(true);
    }
}

void FireBullet::StopAttack()
{
    _beginFire = false;
    if (Engine::ParticleSystem* particles = _fireParticle.get()) {
        particles->Stop(true);
    }
}

void FireBullet::FixedUpdate()
{
    if (!_beginFire) {
        return;
    }
    _timeTick += Engine::Time::fixedDeltaTime() * _speedFactor;
    // With an interval of 0.2, a step of 0.03 and a speed factor of 2, each step adds 0.06 and
    // every fourth one does damage; the extra 0.04 is dropped.
    if (_timeTick > damageInterval) {
        _damageTick();
        _timeTick = 0.0f;
    }
}

void FireBullet::_damageTick()
{
    EnemyAttackContinuous* shooter = _shooter.get();
    if (shooter == nullptr || !_checkFunc || !_damageFunc) {
        return;
    }
    const Engine::Vector3 p = transform()->position();
    const Engine::Vector3 f = transform()->forward();
    // The two points are the centres of the end caps. With radius 0.5 and length 4 the near cap
    // begins at the origin and the far one reaches 4.5. At most 20 colliders are taken per tick.
    const int found = Engine::Physics::OverlapCapsuleNonAlloc(
        p + f * fireRadius, p + f * _realLen, fireRadius, std::span<Engine::Collider*>(_enemies));
    const int accuracy = shooter->buffOwner != nullptr
                             ? static_cast<int>(shooter->buffOwner->GetBuffValue(Skill::BuffTypeDef::Type_Accuracy, 0.0f))
                             : 0;
    for (int i = 0; i < found; ++i) {
        Engine::Collider* collider = _enemies[static_cast<size_t>(i)];
        Engine::GameObject* hero = collider != nullptr ? collider->gameObject() : nullptr;
        if (hero == nullptr || !_checkFunc(hero)) {
            continue;
        }
        const Engine::Vector3 to = hero->transform()->position() - p;
        const float distance = Engine::Math::Magnitude(to);
        // The ray stops at the hero's own position, so an obstacle behind the hero does not
        // shield. At distance zero there is no direction to cast, and the hit counts.
        if (distance > 0.0f && Engine::Physics::Raycast(p, to / distance, distance, obstacleLayer)) {
            continue; // behind a wall
        }
        _damageFunc(hero, shooter->damage(), accuracy, 0);
    }
}
