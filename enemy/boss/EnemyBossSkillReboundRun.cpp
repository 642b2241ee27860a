/*
 * Plans a run by raycast along the boss's forward, then drives the root to the planned point in
 * fixed steps. _caculateImpactTarget stores both the end point and the direction to face on
 * arrival; the marker is placed from that same end point, so planning comes before the warning
 * begins. OnAttackWarnEnd raises _onImpact, which lets FixedUpdate move the boss, fire volleys and
 * sweep for heroes. OnAttackEnd lowers it again, and the movement stops.
 */
#include "enemy/boss/EnemyBossSkillReboundRun.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttackImpact.h"
#include "enemy/boss/EnemyBossSkillImpactBullet.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/registry/WalkableSearch.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>
#include <span>

QV_REGISTER_TYPE(EnemyBossSkillReboundRun)

namespace {

// The walkable search steps back by at most 0.2; a zero agent radius must not stall it.
constexpr float kMinSearchStep = 0.05f;
constexpr int kMaxPasses = 10;

Engine::Vector3 Flat(const Engine::Vector3& v) { return Engine::Vector3(v.x, 0.0f, v.z); }

} // namespace

void EnemyBossSkillReboundRun::OnAttackBegan()
{
    _attackCount = 0;
    _caculateImpactTarget();
    EnemyBossSkillWarnBase::OnAttackBegan();
}

void EnemyBossSkillReboundRun::_caculateImpactTarget()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    Engine::GameObject* rootObj = brain != nullptr ? brain->rootObj() : nullptr;
    if (rootObj == nullptr) {
        return;
    }
    const Engine::Transform* root = rootObj->transform();
    const Engine::Vector3 r = root->position();
    const float radius = _agentRadius();
    const float lift = _agentHeight() / 2.0f;
    const PlayerController* squad = PlayerController::getInstance();
    const int obstacles = squad != nullptr ? squad->obstacleLayer : 0;
    const EnemyController* registry = EnemyController::getInstance();
    // The step is the agent radius held between 0.05 and 0.2: a radius of 0.5 gives 0.2, a radius
    // of 0 gives 0.05.
    const float step = std::max(std::min(0.2f, radius), kMinSearchStep);

    _impactTargetDirection = root->forward();
    Engine::Vector3 d = Flat(root->forward());
    Engine::Vector3 s(r.x, r.y + lift, r.z);
    Engine::Vector3 e = r;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const Engine::Vector3 n = Engine::Math::Normalize(d);
        e = s + n * impactDistance;
        Engine::RaycastHit hit;
        const bool wall = Engine::Physics::Raycast(s, n, hit, impactDistance, obstacles);
        // The end stops one radius short of the wall, to leave room for the body. The reflection
        // is flattened so that the next direction stays level; without a hit, the earlier
        // direction is kept.
        if (wall) {
            e = hit.point - n * radius;
            _impactTargetDirection = Flat(Engine::Math::Reflect(d, hit.normal));
        }
        const WalkableSearch back =
            WalkableSearch::StepBack(registry, s, n, Engine::Math::Distance(e, s), radius, step, impactDistanceMin);
        if (back.found) {
            e = back.point;
        }
        if (back.distance > impactDistanceMin) {
            break;
        }
        // Too short, and no wall to reflect from: the target becomes the boss's own position, so
        // the run has no length.
        if (!wall) {
            e = r;
            break;
        }
        // Too short in front of a wall: search again from that end along the reflection. With a
        // wall 2 ahead and a radius of 0.5, the end is 1.5 away, below the default minimum of 3.
        // Only the last end is kept, and kMaxPasses bounds the search in a narrow corner.
        s = Engine::Vector3(e.x, r.y + lift, e.z);
        d = _impactTargetDirection;
    }
    _impactTargetPosition = Engine::Vector3(e.x, r.y, e.z);
}

void EnemyBossSkillReboundRun::_caculateAttackWarnTransform()
{
    if (Engine::GameObject* marker = _attackWarnInstance.get()) {
        marker->transform()->SetPosition(_impactTargetPosition);
        marker->transform()->SetLocalScale(Engine::Vector3(attackWarnScale));
    }
}

void EnemyBossSkillReboundRun::OnAttackWarnEnd()
{
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(attackStyle);
    }
    _onImpact = true;
    _dmgPlayers.clear();
    _impactTimeCount = 0;
    _impactFixTimeCount = 0.0f;
}

void EnemyBossSkillReboundRun::FixedUpdate()
{
    _warnStep();
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (!_onImpact || brain == nullptr || brain->rootObj() == nullptr) {
        return;
    }
    Engine::Transform* root = brain->rootObj()->transform();
    // Only the frozen channel slows the run.
    const float dt = Engine::Time::fixedDeltaTime() * brain->GetActionSpeedParameter();
    const Engine::Vector3 p = root->position();
    const Engine::Vector3 d = _impactTargetPosition - p;
    Engine::Vector3 next = p;
    // Closer than one radius counts as arrived. Otherwise the step is capped by the distance left,
    // so it cannot overshoot: speed 20 with a dt of 0.02 gives 0.4.
    if (Engine::Math::Magnitude(d) >= _agentRadius()) {
        next = p + Engine::Math::Normalize(d) * std::min(Engine::Math::Magnitude(d), dt * impactSpeed);
        if (Engine::Math::SqrMagnitude(Flat(d)) > 0.0f) {
            root->SetRotation(Engine::Math::LookRotation(d));
        }
    } else {
        // The turn comes before _nextRun because _caculateImpactTarget reads the root's forward,
        // so a plan made after it follows the reflection.
        if (Engine::Math::SqrMagnitude(_impactTargetDirection) > 0.0f) {
            root->SetRotation(Engine::Math::LookRotation(_impactTargetDirection));
        }
        if (_nextRun(_attackCount, repeatAttack)) {
            return;
        }
    }
    Engine::Vector3 placed = next;
    if (Engine::AvoidanceAgent* agent = rvoController.get()) {
        agent->SetTarget(next, 0.0f, impactSpeed);
        // Half of the agent's own delta is added to the step, so the boss may land beside the
        // straight line.
        placed = next + agent->CalculateMovementDelta(dt) / 2.0f;
    }
    _impactFixTimeCount += dt;
    // Due times advance by whole intervals instead of restarting from the current time, so
    // lateness does not add up: 200 gives 200, 400, 600. At most one volley goes out per step, and
    // slowed time delays it too.
    if (bullet && _impactFixTimeCount * 1000.0f >= static_cast<float>(_impactTimeCount + impactShootInterval)) {
        _impactTimeCount += impactShootInterval;
        OnAttackTime();
    }
    if (placed != p) {
        if (PlayerController* squad = PlayerController::getInstance()) {
            EnemyAttackImpact::SweepLane(p, placed, impactDamageRadius, _agentHeight(), squad->playerLayer,
                squad->obstacleLayer, beatBackSpeed, std::span<Engine::Collider*>(squad->colliderTemp), _dmgPlayers,
                [this](Engine::GameObject* hero) {
                    (void)hero;
                    OnImpactAttackTime();
                });
        }
        root->SetPosition(placed);
    }
}

void EnemyBossSkillReboundRun::OnAttackTime()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    Engine::GameObject* target = _attackTarget.get();
    if (brain == nullptr || target == nullptr || !muzzle || !bullet) {
        return;
    }
    EnemyBossSkillImpactBullet::FireVolley(*brain, target, muzzle->position(), muzzle->forward(),
        brain->damage() + externalDamage + bulletDamage, bullet.get(), posCaculate.get(), BulletExtraInfoPool::Get());
    shootEffects.Play();
}

bool EnemyBossSkillReboundRun::OnAttackEnd(bool force)
{
    EnemyBossSkillWarnBase::OnAttackEnd(force);
    _onImpact = false;
    return true;
}
