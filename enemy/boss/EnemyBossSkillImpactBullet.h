#pragma once
// The boss's charge: a rush marker along the lane to a walkable end point, an optional ready
// pause, then a run that hits and pushes aside every hero it sweeps and fires volleys on an
// interval of charge time; repeated against the same target with a new aim each time.
#include "enemy/boss/EnemyBossSkillBullet.h"
#include "enemy/boss/EnemyBossSkillWarnBase.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "framework/effect/GameShootEffect.h"
#include "hero/bullet/BulletExtraInfo.h"

#include <vector>

class EnemyBossSkillImpactBullet : public EnemyBossSkillWarnBase {
    QV_COMPONENT(EnemyBossSkillImpactBullet, EnemyBossSkillWarnBase, "EnemyBossSkillImpactBullet")
    QV_FIELDS(impactSpeed, impactDamageRadius, impactDistance, beatBackSpeed, rvoController, impactDamage,
        impactShootInterval, impactRotationSpeed, impactTotalTime, impactReadyTime, impactReadyStyle, impactEffects,
        posCaculate, bullet, muzzle, shootEffects, muzzleAngle, muzzleDistance, muzzleAmount, bulletRebound,
        bulletDamage, repeatAttack, externalDamage, attackStyle)

public:
    float impactSpeed = 20.0f;
    float impactDamageRadius = 2.0f;
    float impactDistance = 5.0f;
    float beatBackSpeed = 15.0f;
    Engine::Ref<Engine::AvoidanceAgent> rvoController;
    float impactDamage = 0.0f;
    int impactShootInterval = 200;
    float impactRotationSpeed = 0.0f;
    // Charge milliseconds; 0 or less: the run ends on arrival.
    int impactTotalTime = 0;
    // Logic milliseconds of the ready pause.
    int impactReadyTime = 0;
    int impactReadyStyle = 1;
    Game::GameShootEffect impactEffects;
    Engine::Ref<EnemyBossSkillBullet::BulletCaculate> posCaculate;
    Engine::Ref<Engine::GameObject> bullet;
    Engine::Ref<Engine::Transform> muzzle;
    Game::GameShootEffect shootEffects;
    float muzzleAngle = 0.0f;
    float muzzleDistance = 0.0f;
    float muzzleAmount = 1.0f;
    int bulletRebound = 0;
    float bulletDamage = 0.0f;
    int repeatAttack = 1;
    float externalDamage = 0.0f;
    int attackStyle = 1;

    void OnAttackBegan() override;
    // One volley.
    void OnAttackTime() override;
    bool OnAttackEnd(bool force) override;
    void FixedUpdate() override;
    // The body hit on the hero now swept.
    void OnImpactAttackTime();
    // One volley of the boss at the target, spread sideways by the boss's buffs; every hit is
    // boss damage.
    static void FireVolley(EnemyAttackSkill& brain, Engine::GameObject* target, const Engine::Vector3& from,
        const Engine::Vector3& dir, float damage, const Engine::GameObject* bullet,
        EnemyBossSkillBullet::BulletCaculate* posCaculate, BulletExtraInfo::Ptr extra);

    const Engine::Vector3& impactTargetPosition() const { return _impactTargetPosition; }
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
    bool _onImpactReady = false;
    Engine::Vector3 _impactTargetPosition{0.0f};
    std::vector<int> _dmgPlayers; // instance ids; a list, so a charge every few seconds reuses its storage
    int _shootCount = 0;
    int _impactTimeCount = 0;
    int _attackCount = 0;
    float _impactFixTimeCount = 0.0f;
    Engine::Quaternion _rotateBegin{1.0f, 0.0f, 0.0f, 0.0f};
};
