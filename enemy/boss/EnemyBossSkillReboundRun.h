#pragma once
// The boss runs straight ahead to the wall, turns by the wall's reflection and runs again, a set
// number of times, each run behind its own marker, optionally firing volleys on an interval of
// run time.
#include "enemy/boss/EnemyBossSkillBullet.h"
#include "enemy/boss/EnemyBossSkillWarnBase.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "framework/effect/GameShootEffect.h"

#include <vector>

class EnemyBossSkillReboundRun : public EnemyBossSkillWarnBase {
    QV_COMPONENT(EnemyBossSkillReboundRun, EnemyBossSkillWarnBase, "EnemyBossSkillReboundRun")
    QV_FIELDS(impactSpeed, impactDistance, impactDistanceMin, impactDamageRadius, beatBackSpeed, rvoController,
        repeatAttack, externalDamage, attackStyle, bullet, muzzle, shootEffects, impactShootInterval, bulletDamage,
        posCaculate)

public:
    float impactSpeed = 20.0f;
    // One run's length when no wall stops it.
    float impactDistance = 500.0f;
    // A run must be longer than this.
    float impactDistanceMin = 3.0f;
    float impactDamageRadius = 2.0f;
    float beatBackSpeed = 15.0f;
    Engine::Ref<Engine::AvoidanceAgent> rvoController;
    // Runs per skill; 1 or less: one.
    int repeatAttack = 1;
    float externalDamage = 0.0f;
    int attackStyle = 1;
    // None: the runs fire nothing.
    Engine::Ref<Engine::GameObject> bullet;
    Engine::Ref<Engine::Transform> muzzle;
    Game::GameShootEffect shootEffects;
    // Run milliseconds between volleys.
    int impactShootInterval = 200;
    float bulletDamage = 0.0f;
    Engine::Ref<EnemyBossSkillBullet::BulletCaculate> posCaculate;

    void OnAttackBegan() override;
    // One volley.
    void OnAttackTime() override;
    bool OnAttackEnd(bool force) override;
    void FixedUpdate() override;
    // A hero the run sweeps; the run itself deals nothing.
    void OnImpactAttackTime() {}

    const Engine::Vector3& impactTargetPosition() const { return _impactTargetPosition; }
    const Engine::Vector3& impactTargetDirection() const { return _impactTargetDirection; }
    bool onImpact() const { return _onImpact; }
    int attackCount() const { return _attackCount; }

protected:
    void _caculateAttackWarnTransform() override;
    void OnAttackWarnEnd() override;

private:
    void _caculateImpactTarget();
    float _agentRadius() const { return rvoController ? rvoController->radius : 0.5f; }
    float _agentHeight() const { return rvoController ? rvoController->height : 2.0f; }

    bool _onImpact = false;
    Engine::Vector3 _impactTargetPosition{0.0f};
    Engine::Vector3 _impactTargetDirection{0.0f, 0.0f, 1.0f};
    std::vector<int> _dmgPlayers; // instance ids; a list, so a charge every few seconds reuses its storage
    int _impactTimeCount = 0;
    int _attackCount = 0;
    float _impactFixTimeCount = 0.0f;
};
