/*
 * Flies a pooled bullet that steers toward a unit in fixed steps and settles what happens at each
 * contact. Shoot must run first, since it resets the state the other methods share: heading,
 * pursued unit, callbacks, counters and the start of the current leg. Each fixed step checks the
 * lifetime, turns the heading and then moves along it. A contact goes either to the target path,
 * which deals damage and then redirects, pierces or ends, or to the obstacle path, which rebounds
 * or ends. Ending releases the shot's data and hands the object back to the pool.
 */
#include "hero/bullet/FollowBullet.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/bullet/BulletRules.h"

using Game::BulletRules;

QV_REGISTER_TYPE(FollowBullet)

void FollowBullet::Awake() { BulletRules::RegisterHitEffects(bombPrefabs); }

void FollowBullet::Shoot(Engine::Transform*, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, const Game::GameTransform* target, const Engine::Vector3&, float damage,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    shootDirection = BulletRules::Flat(muzzleDirection);
    transform()->SetPositionAndRotation(muzzlePosition, Engine::Math::LookRotation(shootDirection));
    shootTarget.reset();
    if (target != nullptr) {
        // The target is copied, so the caller's object need not outlive this call.
        shootTarget.emplace(*target);
    }
    _flyStartPos = muzzlePosition;
    _damage = damage;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    // The instance is reused from a pool, so each per-flight counter has to restart here; a
    // leftover rebound count or turning total would cut the next flight short.
    durationTime = 0.0f;
    shootRealSpeed = BulletRules::RealSpeed(speed, speedGlobalValueKey);
    _damageReduction = BulletRules::kReductionNone;
    _shootDirectFollowAngleCount = 0.0f;
    _extra = extra;
    _reboundCount = 0;
    _lastDamageObject = nullptr;
    // Called last so that an override sees the shot fully set up.
    OnShoot();
}

void FollowBullet::FixedUpdate()
{
    const float dt = Engine::Time::fixedDeltaTime();
    durationTime += dt;
    // Written as a negated comparison so that a NaN time ends the bullet too instead of letting it
    // fly on.
    if (!(durationTime < maxDurationTime)) {
        _end();
        return;
    }
    OnMove(dt);
}

void FollowBullet::OnMove(float deltaTime)
{
    // Turning comes first so that this step already moves along the new heading.
    _turn(deltaTime);
    transform()->Translate(shootDirection * shootRealSpeed * deltaTime, true);
}

void FollowBullet::_turn(float dt)
{
    if (!shootTarget) {
        return;
    }
    // shootTarget stays set when the unit fails the check below, so pursuit resumes if it passes
    // in a later step.
    Engine::Transform* live = shootTarget->realTransform.get();
    if (live == nullptr || !_checkFunc || !_checkFunc(live->gameObject())) {
        return; // a dead or untargetable unit is no longer pursued
    }
    Engine::Vector3 v = live->position() - transform()->position();
    v.y = 0.0f;
    const float len = Engine::Math::Magnitude(v);
    if (shootDirectFollowDistance != 0.0f && len > shootDirectFollowDistance) {
        return;
    }
    const Engine::Quaternion want = Engine::Math::LookRotation(v);
    const Engine::Quaternion cur = Engine::Math::LookRotation(shootDirection);
    if (BulletRules::SameRotation(want, cur)) {
        return;
    }
    Engine::Quaternion next;
    switch (shootDirectFollowType) {
    case ShootDirectFollowType::Tp_Const: {
        const float a = Engine::Math::Angle(want, cur);
        if (!(a > 0.0f)) {
            return;
        }
        if (shootDirectFollowTotalAngle > 0.0f) {
            if (_shootDirectFollowAngleCount >= shootDirectFollowTotalAngle) {
                return;
            }
            // The budget is charged with the nominal step, not the angle really turned. With a
            // ratio of 90, a step of 0.02 s and a budget of 90, each step costs 1.8 and turning
            // stops after about 50 steps.
            _shootDirectFollowAngleCount += shootDirectFollowRatio * dt;
        }
        // Dividing the step by the remaining angle gives a near constant turning rate: 1.8 degrees
        // out of 45 is a fraction of 0.04. When less than a step remains the fraction passes 1,
        // and Nlerp clamps it to land on the wanted rotation.
        next = BulletRules::Nlerp(cur, want, shootDirectFollowRatio * dt / a);
        break;
    }
    case ShootDirectFollowType::Tp_Normal: {
        if (!(shootRealSpeed > 0.0f)) {
            return;
        }
        // t is the time to arrival, so the turn sharpens as the bullet closes in. With ratio 1.5,
        // step 0.02 and speed 20, a unit 10 away gives 0.03 / 0.5 = 0.06 of the way, and one 2
        // away gives 0.3.
        const float t = len / shootRealSpeed;
        if (!(t > 0.0f)) {
            return;
        }
        next = BulletRules::Nlerp(cur, want, shootDirectFollowRatio * dt / t);
        break;
    }
    default:
        return;
    }
    transform()->SetRotation(next);
    shootDirection = transform()->forward();
}

void FollowBullet::OnTriggerEnter(Engine::Collider* other)
{
    if (!gameObject()->activeInHierarchy() || !Engine::IsAlive(other)) {
        return;
    }
    Engine::GameObject* obj = other->gameObject();
    // The unit hit last is skipped so that a piercing bullet doesn't hit it twice in a row. An
    // object refused here may still count as an obstacle by its layer.
    if (Engine::IsAlive(obj) && obj != _lastDamageObject.get() && _checkFunc && _checkFunc(obj)) {
        _onTarget(obj);
    } else if (BulletRules::InLayerMask(obj, obstacleLayer)) {
        _onObstacle(other);
    }
}

void FollowBullet::_onTarget(Engine::GameObject* target)
{
    // The damage callback may destroy the unit, so later steps read it back through this reference
    // rather than the raw pointer.
    const Engine::Ref<Engine::GameObject> hit(target);
    if (_damage > 0.0f && _damageFunc) {
        // _damage keeps the shot's base value; the reduction is worked out afresh for each hit
        // from the current counts.
        const float real = BulletRules::ReducedDamage(_damage, _damageReduction, _extra.get());
        _damageFunc(target, real, _extra ? _extra->accuracy : 0, _extra ? _extra->style : 0);
    }
    if (!gameObject()->activeInHierarchy()) {
        return; // the hit ended this bullet (a blast that cleared the field, a scene change)
    }
    _lastDamageObject = hit;
    if (Engine::GameObject* alive = hit.get()) {
        BulletRules::ShowHitEffects(bombPrefabs, alive, transform()->position());
    }
    // Redirecting is tried before piercing, and its count is spent only when a new unit is found.
    // With one redirect and two pierces allowed, the first hit redirects, the next two pierce and
    // the fourth ends the bullet.
    if (_extra && _extra->redirectTickCount < _extra->redirectAmount) {
        const Engine::Vector3 here = transform()->position();
        const Engine::Vector3 at = hit ? hit->transform()->position() : here;
        // The new leg starts at the unit's x and z but at the bullet's own height, which keeps the
        // flight level.
        _flyStartPos = Engine::Vector3(at.x, here.y, at.z);
        if (Engine::Transform* next = BulletRules::SearchRedirectTarget(
                _flyStartPos, _extra->redirectRadius, obstacleLayer, hit.get(), _checkFunc)) {
            transform()->SetPosition(_flyStartPos);
            shootDirection = BulletRules::Flat(next->position() - _flyStartPos);
            transform()->SetRotation(Engine::Math::LookRotation(shootDirection));
            ++_extra->redirectTickCount;
            _damageReduction = BulletRules::kReductionRedirect;
            shootTarget.emplace(next);
            return;
        }
    }
    if (_extra && _extra->throwTickCount < _extra->throwAmount) {
        ++_extra->throwTickCount;
        _damageReduction = BulletRules::kReductionThrow;
        // Without dropping the pursuit the bullet would turn back toward the unit it has just
        // passed through.
        shootTarget.reset();
        return;
    }
    _end();
}

void FollowBullet::_onObstacle(Engine::Collider* other)
{
    if (_extra && _reboundCount < _extra->reboundAmount) {
        Engine::RaycastHit hit;
        // The contact gives no surface normal, so a ray along the heading from the start of this
        // leg supplies the point and normal. If it finds nothing, the bullet bursts and ends as it
        // does with no rebounds left.
        if (Engine::Physics::Raycast(_flyStartPos, shootDirection, hit, Game::GameLogicGlobal::distanceMax, obstacleLayer)) {
            if (hit.collider != other) {
                return; // another obstacle first: fly on through this one
            }
            // The bounce point becomes the start of the next leg, so a later rebound casts from
            // here. Its height is left as it was.
            _flyStartPos.x = hit.point.x;
            _flyStartPos.z = hit.point.z;
            transform()->SetPosition(_flyStartPos);
            shootDirection = Engine::Math::Reflect(shootDirection, hit.normal);
            transform()->SetRotation(Engine::Math::LookRotation(shootDirection));
            ++_reboundCount;
            return;
        }
    }
    BulletRules::ObstacleBursts(obstacleBombPrefabs, transform()->position());
    _end();
}

void FollowBullet::_end()
{
    shootTarget.reset();
    _extra.Reset();
    BulletRules::ReturnToPool(gameObject());
}
