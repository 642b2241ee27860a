#pragma once
// A monster charge along a lane: every hero in the lane is hit once per charge and pushed aside
// toward the lane's edge; bullets may leave on an interval while it charges.
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyBossSkillBullet.h"
#include "engine/TypeRegistry.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "framework/effect/GameShootEffect.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace Engine {
class AnimationInstancing;
class Collider;
}

class EnemyAttackImpact : public EnemyAttack {
    QV_COMPONENT(EnemyAttackImpact, EnemyAttack, "EnemyAttackImpact")

public:
    enum class State : int { UnImpact = 0, WaitImpact = 1, OnImpact = 2 };

    bool isTargetForward = false;
    float impactSpeed = 20.0f;
    // Half width of the damaged lane and of the rush marker.
    float impactDamageRadius = 2.0f;
    float impactDistance = 5.0f;
    float impactRotationSpeed = 0.0f;
    bool waitImpactAnimaEvent = true;
    float beatBackSpeed = 15.0f;
    Engine::Ref<Engine::Transform> muzzle;
    int impactLayer = 0;
    float roundBornDistance = 5.0f;
    Engine::Ref<Engine::AvoidanceAgent> rvoController;
    bool spreadAttackRadiusOnAttack = false;
    Engine::Ref<Engine::GameObject> bullet;
    Engine::Ref<Engine::Transform> bulletMuzzle;
    Game::GameShootEffect shootEffects;
    int impactShootInterval = 200;
    // 0: the charge ends on arrival; above 0: after this many milliseconds of charge.
    int impactTotalTime = 0;
    Engine::Ref<EnemyBossSkillBullet::BulletCaculate> bulletPosCaculate;
    QV_FIELDS(isTargetForward, impactSpeed, impactDamageRadius, impactDistance, impactRotationSpeed,
        waitImpactAnimaEvent, beatBackSpeed, muzzle, impactLayer, roundBornDistance, rvoController,
        spreadAttackRadiusOnAttack, bullet, bulletMuzzle, shootEffects, impactShootInterval, impactTotalTime,
        bulletPosCaculate)

    void Awake() override;
    void Update() override;
    // The charge clip's event: the charge covers its length in the rest of the clip.
    void OnImpact(int frame);

    State impactState() const { return _impactState; }

    // The heroes a body sweeping from one point to the next touches in a lane of half width
    // halfWidth (each once through hitSet), each hit with the knock-back toward the lane's edge
    // set around its one damage call (shared by the monster and boss charges).
    static void SweepLane(const Engine::Vector3& from, const Engine::Vector3& to, float halfWidth, float height,
        int layerMask, int obstacleLayer, float beatBackSpeed, std::span<Engine::Collider*> buffer, std::vector<int>& hitSet,
        const std::function<void(Engine::GameObject*)>& hit);
    const Engine::Vector3& impactTargetPosition() const { return _impactTargetPosition; }

protected:
    float _getAttackRadis() override;
    void OnAttackBegan() override;
    void OnAttackWarn() override;

private:
    void _endCharge(bool signalEnd);
    void _hitLane(const Engine::Vector3& from, const Engine::Vector3& to);
    void _doBulletShoot(Engine::GameObject* target);

    Engine::Ref<Engine::AnimationInstancing> _animInstancing;
    State _impactState = State::UnImpact;
    Engine::Vector3 _impactTargetPosition{0.0f};
    std::array<Engine::Collider*, 256> _targets{};
    std::vector<int> _dmgPlayers; // instance ids; a list, so a charge every few seconds reuses its storage
    int _impactShootTimeCount = 0;
    float _impactFixTimeCount = 0.0f;
    Engine::Quaternion _rotateBegin{1.0f, 0.0f, 0.0f, 0.0f};
};
