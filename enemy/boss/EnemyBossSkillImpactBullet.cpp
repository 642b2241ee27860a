/*
 * Runs a boss charge in phases. OnAttackBegan fixes the end point, the marker is placed from it,
 * and OnAttackWarnEnd starts the run, whose steps happen in FixedUpdate: ready pause, movement,
 * timed volleys, then the sweep that hurts heroes. _impactTargetPosition links aim, marker and
 * movement. _nextRun decides whether an ended run is followed by another, and OnAttackEnd stops
 * the charge by clearing _onImpact. FireVolley is static and takes all it needs as arguments.
 */
#include "enemy/boss/EnemyBossSkillImpactBullet.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttackBullet.h"
#include "enemy/attack/EnemyAttackImpact.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/registry/WalkableSearch.h"
#include "enemy/warning/EnemyRushWarn.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/IBullet.h"
#include "hero/squad/PlayerController.h"
#include "skill/buff/BuffTypeDef.h"

#include <algorithm>
#include <cmath>
#include <span>

QV_REGISTER_TYPE(EnemyBossSkillImpactBullet)

namespace {

// Walkable searches step back by the agent's radius; a zero radius must not stall them.
constexpr float kMinSearchStep = 0.05f;

Engine::Vector3 ForwardOf(const Engine::Vector3& euler) { return Engine::Math::Rotate(Engine::Math::Euler(euler), Engine::Math::kForward); }

} // namespace

void EnemyBossSkillImpactBullet::OnAttackBegan()
{
    _shootCount = 0;
    _attackCount = 0;
    // Must come before the base start, since _caculateAttackWarnTransform reads the end point when
    // it places the marker.
    _caculateImpactTarget();
    EnemyBossSkillWarnBase::OnAttackBegan();
}

void EnemyBossSkillImpactBullet::_caculateImpactTarget()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    Engine::GameObject* rootObj = brain != nullptr ? brain->rootObj() : nullptr;
    Engine::GameObject* target = _attackTarget.get();
    if (rootObj == nullptr) {
        return;
    }
    Engine::Transform* root = rootObj->transform();
    const Engine::Vector3 r = root->position();
    // The default end point is the boss's own place, so with no target there is no lane to run.
    _impactTargetPosition = r;
    if (target == nullptr) {
        return;
    }
    const Engine::Vector3 t = target->transform()->position();
    Engine::Vector3 h = t - r;
    h.y = 0.0f;
    root->LookAt(Engine::Vector3(t.x, r.y, t.z));
    const Engine::Vector3 n = Engine::Math::Normalize(h);
    // The lane is impactDistance long whatever the target's distance, so the boss can run past a
    // near target.
    Engine::Vector3 e = r + n * impactDistance;
    const Engine::Vector3 raised(r.x, r.y + _agentHeight() / 2.0f, r.z);
    const PlayerController* squad = PlayerController::getInstance();
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(raised, n, hit, impactDistance, squad != nullptr ? squad->obstacleLayer : 0)) {
        // The end point stays one agent radius short of the obstacle: with impactDistance 5, a
        // wall 3 away and radius 0.5, the walkable search below starts from 2.5.
        e = hit.point - n * _agentRadius();
        e.y = r.y;
    }
    const EnemyController* registry = EnemyController::getInstance();
    const WalkableSearch back = WalkableSearch::StepBack(
        registry, raised, n, Engine::Math::Distance(e, r), _agentRadius(), std::max(_agentRadius(), kMinSearchStep));
    // If no walkable point is found the boss stays where it is. The height is the boss's own in
    // both cases.
    _impactTargetPosition = back.found ? Engine::Vector3(back.point.x, r.y, back.point.z) : r;
}

void EnemyBossSkillImpactBullet::_caculateAttackWarnTransform()
{
    Engine::GameObject* marker = _attackWarnInstance.get();
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (marker == nullptr || brain == nullptr || brain->rootObj() == nullptr) {
        return;
    }
    marker->transform()->SetPosition(_impactTargetPosition);
    marker->transform()->SetLocalScale(Engine::Vector3(attackWarnScale));
    // A rush marker is started only while invisible, and is then laid from the boss along its
    // facing, not at the end point. That facing matches the lane because _caculateImpactTarget
    // turned the root to the target.
    if (EnemyRushWarn* rush = marker->GetComponent<EnemyRushWarn>();
        rush != nullptr && rush->state() == EnemyRushWarn::State::Invisible) {
        rush->Play(impactDistance, impactDamageRadius);
        const Engine::Transform* root = brain->rootObj()->transform();
        marker->transform()->SetPositionAndRotation(root->position(), Engine::Math::LookRotation(root->forward()));
    }
}

void EnemyBossSkillImpactBullet::OnAttackWarnEnd()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    EnemyAnimator* animator = _animator.get();
    if (animator != nullptr) {
        animator->attackStyle(attackStyle);
    }
    _onImpact = true;
    _dmgPlayers.clear();
    _shootCount = 0;
    // Holds the logic time at which the pause began; once the pause is over, the same field counts
    // charge milliseconds for the volleys.
    _impactTimeCount = Game::GameLogicGlobal::getInstance()->timeCount;
    _impactFixTimeCount = 0.0f;
    if (brain != nullptr && brain->rootObj() != nullptr) {
        _rotateBegin = brain->rootObj()->transform()->rotation();
    }
    // Set even when impactReadyTime is 0: the first FixedUpdate then gets past the time check at
    // once and does the resets that a run depends on.
    _onImpactReady = true;
    if (impactReadyTime > 0 && animator != nullptr) {
        animator->attackStyle(impactReadyStyle);
    }
    impactEffects.Play();
}

void EnemyBossSkillImpactBullet::FixedUpdate()
{
    _warnStep();
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (!_onImpact || brain == nullptr || brain->rootObj() == nullptr) {
        return;
    }
    Engine::Transform* root = brain->rootObj()->transform();
    if (_onImpactReady) {
        if (Game::GameLogicGlobal::getInstance()->timeCount < _impactTimeCount + impactReadyTime) {
            return;
        }
        _impactFixTimeCount = 0.0f;
        _impactTimeCount = 0;
        // Taken again in case the boss was turned during the pause, as all spin angles are
        // measured from here.
        _rotateBegin = root->rotation();
        if (EnemyAnimator* animator = _animator.get()) {
            animator->attackStyle(attackStyle);
        }
        _onImpactReady = false;
    }
    // Movement, spin and volley timing all use this scaled step, so a slowed boss also fires and
    // turns more slowly.
    const float dt = Engine::Time::fixedDeltaTime() * brain->GetMoveSpeedParameter();
    const Engine::Vector3 p = root->position();
    const Engine::Vector3 d = _impactTargetPosition - p;
    const float chargeMs = _impactFixTimeCount * 1000.0f;
    Engine::Vector3 next = p;
    bool ended = false;
    // With impactTotalTime 0 or less the run ends once the boss is within its radius of the end
    // point. With 1000, a boss that arrives at 600 ms waits there, still firing and spinning,
    // until 1000, and one that has not arrived by then is cut short.
    if (impactTotalTime <= 0 || chargeMs <= static_cast<float>(impactTotalTime)) {
        if (Engine::Math::Magnitude(d) >= _agentRadius()) {
            next = p + Engine::Math::Normalize(d) * std::min(Engine::Math::Magnitude(d), dt * impactSpeed);
        } else if (!(impactTotalTime > 0 && chargeMs < static_cast<float>(impactTotalTime))) {
            ended = true;
        }
    } else {
        ended = true;
    }
    if (ended) {
        if (_nextRun(_attackCount, repeatAttack)) {
            return;
        }
        next = p;
    }
    Engine::Vector3 placed = next;
    if (Engine::AvoidanceAgent* agent = rvoController.get()) {
        agent->SetTarget(next, 0.0f, impactSpeed);
        placed = next + agent->CalculateMovementDelta(dt) / 2.0f;
    }
    _impactFixTimeCount += dt;
    if (bullet && _impactFixTimeCount * 1000.0f >= static_cast<float>(_impactTimeCount + impactShootInterval)) {
        // Advances by the interval, not to the current time, so lateness does not add up: with an
        // interval of 50 and 20 ms steps, the first volley fires at 60 and the next is still due
        // at 100.
        _impactTimeCount += impactShootInterval;
        if (impactRotationSpeed != 0.0f) {
            // For the shot the root is set to the exact angle of the volley's due time: at 90
            // degrees per second and 200 ms that is 18, then 36. The smooth angle is put back
            // below.
            root->SetRotation(_rotateBegin * Engine::Math::AngleAxis(
                impactRotationSpeed * static_cast<float>(_impactTimeCount) / 1000.0f, Engine::Math::kUp));
        }
        OnAttackTime();
    }
    if (impactRotationSpeed != 0.0f) {
        root->SetRotation(_rotateBegin * Engine::Math::AngleAxis(_impactFixTimeCount * impactRotationSpeed, Engine::Math::kUp));
    }
    if (placed != p) {
        PlayerController* squad = PlayerController::getInstance();
        if (squad != nullptr) {
            EnemyAttackImpact::SweepLane(p, placed, impactDamageRadius, _agentHeight(), squad->playerLayer,
                squad->obstacleLayer, beatBackSpeed, std::span<Engine::Collider*>(squad->colliderTemp), _dmgPlayers,
                [this](Engine::GameObject* hero) {
                    const Engine::Ref<Engine::GameObject> realTarget = _attackTarget;
                    // OnImpactAttackTime reads _attackTarget, so the swept hero takes that place
                    // for the call. Without the restore, later volleys would aim at that hero.
                    _attackTarget = Engine::Ref<Engine::GameObject>(hero);
                    OnImpactAttackTime();
                    _attackTarget = realTarget;
                });
        }
        root->SetPosition(placed);
    }
}

void EnemyBossSkillImpactBullet::OnImpactAttackTime()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    Engine::GameObject* target = _attackTarget.get();
    if (brain != nullptr && target != nullptr) {
        PlayerController::OnPlayerDamageByEnemyBoss(
            target, brain->damage() + externalDamage + impactDamage, brain->buffOwner.get());
    }
}

void EnemyBossSkillImpactBullet::OnAttackTime()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    Engine::GameObject* target = _attackTarget.get();
    if (brain == nullptr || target == nullptr || !muzzle || brain->buffOwner == nullptr) {
        return;
    }
    const Engine::Vector3 e = Engine::Math::EulerAngles(muzzle->rotation());
    const float k = static_cast<float>(_shootCount);
    // Volley k of the run takes step k of the fan: with muzzleAmount 5 and muzzleAngle 60 the step
    // is 15, giving -30, -15, 0, 15 and 30 degrees. An amount of 1 or less gives step 0 instead of
    // a division by zero.
    const float steps = muzzleAmount > 1.0f ? muzzleAmount - 1.0f : 0.0f;
    const float a = steps > 0.0f ? muzzleAngle / steps : 0.0f;
    const float s = steps > 0.0f ? muzzleDistance / steps : 0.0f;
    const Engine::Vector3 q(e.x, e.y - muzzleAngle / 2.0f + a * k, e.z);
    const Engine::Vector3 dir = ForwardOf(q);
    const Engine::Vector3 p = muzzle->position() + ForwardOf(Engine::Vector3(e.x, e.y + 90.0f, e.z)) * (-muzzleDistance / 2.0f + s * k);
    BulletExtraInfo::Ptr extra = BulletExtraInfoPool::Get();
    extra->redirectRadius = 6.0f;
    extra->reboundAmount = bulletRebound;
    FireVolley(*brain, target, p, dir, brain->damage() + externalDamage + bulletDamage, bullet.get(), posCaculate.get(),
        std::move(extra));
    ++_shootCount;
    shootEffects.Play();
}

bool EnemyBossSkillImpactBullet::OnAttackEnd(bool force)
{
    EnemyBossSkillWarnBase::OnAttackEnd(force);
    // FixedUpdate still calls _warnStep after this, but no longer moves or fires.
    _onImpact = false;
    return true;
}

void EnemyBossSkillImpactBullet::FireVolley(EnemyAttackSkill& brain, Engine::GameObject* target, const Engine::Vector3& from,
    const Engine::Vector3& dir, float damage, const Engine::GameObject* bullet,
    EnemyBossSkillBullet::BulletCaculate* posCaculate, BulletExtraInfo::Ptr extra)
{
    if (target == nullptr || brain.buffOwner == nullptr) {
        return;
    }
    Skill::BuffOwner& owner = *brain.buffOwner;
    // extra must not be null, and all bullets of the volley are shot with the same one.
    extra->accuracy = static_cast<int>(owner.GetBuffValue(Skill::BuffTypeDef::Type_Accuracy, 0.0f));
    const Gun::ShootCheckTarget check = EnemyAttackBullet::HeroCheck();
    const Gun::ShootTarget hit = [](Engine::GameObject* obj, float dmg, int accuracy, int style) {
        PlayerController::OnPlayerDamageBoss(obj, dmg, accuracy, style);
    };
    // Shoot gets the address of this local, which is valid only until FireVolley returns.
    const Game::GameTransform snapshot(target->transform());
    // start and d are copies, so posCaculate can change them for one bullet without affecting the
    // next.
    const auto one = [&](Engine::Vector3 start, Engine::Vector3 d) {
        Engine::Vector3 aim = target->transform()->position();
        if (posCaculate != nullptr) {
            posCaculate->DoCaculate(start, d, target->transform(), aim);
        }
        Engine::GameObject* shot = Utility::GameObjectPool::Fetch(bullet);
        IBullet* b = shot != nullptr ? shot->GetComponent<IBullet>() : nullptr;
        if (b != nullptr) {
            Engine::Transform* shooter = owner.gameObject ? owner.gameObject->transform() : nullptr;
            b->Shoot(shooter, start, d, &snapshot, aim, damage, check, hit, extra);
        }
    };
    // Sideways spread only: the angle-spread buff is not read here.
    const int m = static_cast<int>(std::ceil(owner.GetBuffValue(Skill::BuffTypeDef::Type_MultShootDistance, 0.0f)));
    // The rounded-up buff value is the total number of bullets, not an addition: 1.2 gives 2, each
    // with full damage. At 0 or less a single bullet is fired with no side offset.
    if (m <= 0) {
        one(from, dir);
        return;
    }
    const float width = owner.GetBuffParam(Skill::BuffTypeDef::Type_MultShootDistance, 0.0f);
    for (int i = 0; i < m; ++i) {
        one(from + EnemyAttackBullet::SpreadSideOffset(dir, width, m, i), dir);
    }
}
