/*
 * Runs a pooled projectile from launch to return. Shoot resets the per-flight state, FixedUpdate
 * ages and moves the bullet and fires sub-bullets, and OnTriggerEnter sends a contact to the
 * target or the obstacle handling. Those handlers either start a new leg, let the bullet fly on,
 * or end it through ReturnToPool. The _flying flag ties this together: callbacks and overrides may
 * end the flight midway, so it is tested again after them.
 */
#include "hero/bullet/Bullet.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "enemy/registry/EnemyController.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GameObjectRuleSingle.h"
#include "framework/runtime/GameTransform.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "hero/bullet/BulletRules.h"
#include "hero/squad/PlayerController.h"
#include "skill/global/BuffGlobalValueMgr.h"

QV_REGISTER_TYPE(Bullet)

namespace {

using Engine::Vector3;
namespace M = Engine::Math;

IBullet* FetchBullet(const Engine::GameObject* prefab)
{
    if (prefab == nullptr) {
        return nullptr;
    }
    Engine::GameObject* go = Utility::GameObjectPool::Fetch(prefab);
    if (go == nullptr) {
        return nullptr;
    }
    // A fetched object without an IBullet goes straight back, otherwise nobody would be left to
    // return it.
    IBullet* bullet = go->GetComponent<IBullet>();
    if (bullet == nullptr) {
        Utility::GameObjectPool::Return(go);
    }
    return bullet;
}

} // namespace

void Bullet::RegisterHitEffectRules() const
{
    for (const auto& prefab : bombPrefabs) {
        if (prefab) {
            Utility::GameObjectPool::AddEffectRule(prefab.get(), Utility::GameObjectRuleSingle::CreateGameObjectRule);
        }
    }
}

void Bullet::Awake()
{
    _trail = gameObject()->GetComponentInChildren<Engine::TrailRenderer>(true);
    RegisterHitEffectRules();
}

void Bullet::OnDisable()
{
    // Drops the old trail points, so a reused bullet does not draw a streak from its last place to
    // the new muzzle.
    if (Engine::TrailRenderer* trail = _trail.get()) {
        trail->Clear();
    }
}

void Bullet::Shoot(Engine::Transform* /*self*/, const Vector3& muzzlePosition, const Vector3& muzzleDirection,
    const Game::GameTransform* /*target*/, const Vector3& /*targetPosition*/, float damage,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    shootDirection = muzzleDirection;
    // Flattening has to come before normalizing: (0.6, 0.8, 0) becomes (0.6, 0, 0) and then (1, 0,
    // 0). The other way round the bullet would fly at 60% of its speed.
    if (lockBulletY) {
        shootDirection.y = 0.0f;
    }
    shootDirection = M::Normalize(shootDirection);
    transform()->SetPositionAndRotation(muzzlePosition, M::LookRotation(shootDirection));

    // Start of the current straight leg, not just of the flight: redirects and rebounds move it,
    // and the rebound raycast begins here.
    _flyStartPos = muzzlePosition;
    _damage = damage;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    durationTime = 0.0f;
    shootRealSpeed = speed;
    if (speedGlobalValueKey > 0) {
        const float g = Skill::BuffGlobalValueMgr::getInstance()->GetEffectValue(speedGlobalValueKey);
        // The global value is a bonus in thousandths: speed 20 with a value of 250 gives 25.
        shootRealSpeed = speed * (g / 1000.0f + 1.0f);
    }
    _flyDistance = 0.0f;
    _damageReduction = Reduction_None;
    _extra = extra;
    _lastDamageObject = nullptr;
    _reboundCount = 0;
    if (subBulletPrefab) {
        _subBulletTick = 0.0f;
    }
    // Set before OnShoot, because ReturnToPool does nothing while the flag is false.
    _flying = true;
    OnShoot();
}

void Bullet::FixedUpdate()
{
    if (!_flying) {
        return;
    }
    const float dt = Engine::Time::fixedDeltaTime();
    durationTime += dt;
    if (!(durationTime < maxDurationTime)) {
        ReturnToPool();
        return;
    }
    OnMove(dt);
    // OnMove may have ended the flight, as an arc does at its full angle; the callbacks a
    // sub-bullet needs are cleared by then.
    if (!_flying || !subBulletPrefab) {
        return;
    }
    _subBulletTick += dt;
    if (_subBulletTick >= subBulletInterval) {
        // Subtracting keeps the remainder, so the average rate holds: with interval 0.05 and steps
        // of 0.02 the third step fires and carries 0.01 over. At most one sub-bullet leaves per
        // step.
        _subBulletTick -= subBulletInterval;
        _shootSubBullet();
    }
}

void Bullet::OnMove(float deltaTime)
{
    _flyDistance += shootRealSpeed * deltaTime;
    transform()->Translate(shootDirection * shootRealSpeed * deltaTime, true);
}

void Bullet::_shootSubBullet()
{
    Engine::Transform* self = transform();
    Vector3 start = self->position();
    // The muzzle supplies only the direction; the start stays at the bullet's own position unless
    // the adjuster moves it.
    Vector3 direction = subBulletMuzzle ? subBulletMuzzle->forward() : self->forward();
    Vector3 aim = start;
    if (EnemyBossSkillBullet::BulletCaculate* adjust = subBulletPosCaculate.get()) {
        adjust->DoCaculate(start, direction, self, aim);
    }
    IBullet* sub = FetchBullet(subBulletPrefab.get());
    if (sub == nullptr) {
        return;
    }
    const Game::GameTransform target(self);
    // Passes on the base damage without this bullet's distance bonus or reduction. The shared
    // record means the sub-bullet's pierces and redirects use up the same budget.
    sub->Shoot(self, start, direction, &target, aim, _damage, _checkFunc, _damageFunc, _extra);
}

void Bullet::ReturnToPool()
{
    // Makes a second call harmless, so the object enters the pool once per flight.
    if (!_flying) {
        return;
    }
    _flying = false;
    _extra.Reset();
    _checkFunc = nullptr;
    _damageFunc = nullptr;
    _lastDamageObject = nullptr;
    Utility::GameObjectPool::Return(gameObject());
}

float Bullet::RealDamage() const
{
    float damage = _damage;
    const FlyDistanceDamage* step = nullptr;
    for (const FlyDistanceDamage& entry : disDamageAdd) {
        // Picks the farthest threshold already reached, whatever the order of the rows; of equal
        // thresholds the first wins. With rows 5 -> 1000 and 10 -> 2000, a bullet that has flown
        // 12 turns damage 100 into 120 before the reduction.
        if (entry.flyDistance <= _flyDistance && (step == nullptr || entry.flyDistance > step->flyDistance)) {
            step = &entry;
        }
    }
    if (step != nullptr) {
        damage = damage + damage * static_cast<float>(step->damageAdd) / 10000.0f;
    }
    return Game::BulletRules::ReducedDamage(damage, _damageReduction, _extra.get());
}

void Bullet::OnTriggerEnter(Engine::Collider* other)
{
    if (!_flying || other == nullptr) {
        return;
    }
    Engine::GameObject* obj = other->gameObject();
    // Blocks a repeated hit on the target struck last; hitting another one in between makes it
    // hittable again. An accepted target is not also treated as an obstacle.
    if (obj != _lastDamageObject.get() && _checkFunc && _checkFunc(obj)) {
        _onTarget(obj);
        return;
    }
    if (!Engine::LayerMask::Contains(obstacleLayer, obj->layer())) {
        return;
    }
    _onObstacle(other);
}

void Bullet::_onTarget(Engine::GameObject* target)
{
    // The hit may kill the enemy and take its object away: keep a handle and its place.
    const Engine::Ref<Engine::GameObject> hit(target);
    const Vector3 targetPos = target->transform()->position();
    // Held across the callbacks: a hit that ends this flight must not free the shot under us.
    const BulletExtraInfo::Ptr extra = _extra;
    if (_damage > 0.0f && _damageFunc) {
        // A copy, because the callback may end this flight, which clears _damageFunc while it is
        // still running.
        const Gun::ShootTarget damageFunc = _damageFunc;
        damageFunc(target, RealDamage(), extra ? extra->accuracy : 0, extra ? extra->style : 0);
    }
    if (!_flying) {
        return;
    }
    _lastDamageObject = hit;
    EnemyController* registry = hit ? EnemyController::getInstance() : nullptr;
    if (registry != nullptr) {
        const Vector3 at = transform()->position();
        for (const auto& prefab : bombPrefabs) {
            if (prefab && hit) {
                registry->OnEnemyHitEffect(hit.get(), prefab.get(), at);
            }
        }
    }
    // Redirect is tried before pierce, and a search that finds nobody falls through to it. With
    // one of each and an enemy in reach, the first hit redirects, the second pierces and the third
    // ends the bullet.
    if (extra && extra->redirectTickCount < extra->redirectAmount) {
        _flyStartPos = Vector3(targetPos.x, transform()->position().y, targetPos.z);
        if (Engine::Transform* next = Game::BulletRules::SearchRedirectTarget(
                _flyStartPos, extra->redirectRadius, obstacleLayer, _lastDamageObject.get(), _checkFunc)) {
            transform()->SetPosition(_flyStartPos);
            Vector3 v = next->position() - _flyStartPos;
            // Keeps the new leg horizontal even if the next enemy stands higher or lower.
            v.y = 0.0f;
            shootDirection = M::Normalize(v);
            transform()->SetRotation(M::LookRotation(shootDirection));
            ++extra->redirectTickCount;
            _damageReduction = Reduction_Redirect;
            return;
        }
    }
    // A pierce only counts and sets the next reduction; direction and position stay as they are.
    if (extra && extra->throwTickCount < extra->throwAmount) {
        ++extra->throwTickCount;
        _damageReduction = Reduction_Throw;
        return;
    }
    ReturnToPool();
}

void Bullet::_onObstacle(Engine::Collider* obstacle)
{
    if (_extra && _reboundCount < _extra->reboundAmount) {
        Engine::RaycastHit hit;
        // The trigger contact brings no surface normal, so a ray along the current leg finds it.
        // If the ray meets a different collider first, this contact is ignored; if it meets
        // nothing, the bullet bursts.
        if (Engine::Physics::Raycast(_flyStartPos, shootDirection, hit, 999999.0f, obstacleLayer)) {
            if (hit.collider != obstacle) {
                return;
            }
            _flyStartPos.x = hit.point.x;
            _flyStartPos.z = hit.point.z;
            transform()->SetPosition(_flyStartPos);
            // Direction (0.6, 0, 0.8) against normal (-1, 0, 0) becomes (-0.6, 0, 0.8).
            shootDirection = M::Reflect(shootDirection, hit.normal);
            transform()->SetRotation(M::LookRotation(shootDirection));
            ++_reboundCount;
            return;
        }
    }
    // Bursts and released bullets come before ReturnToPool, which clears the callbacks and record
    // handed to them.
    Game::BulletRules::ObstacleBursts(obstacleBombPrefabs, transform()->position());
    for (const ThrowBullet::GroundCreateBullet& entry : obstacleBoomCreateBullet) {
        Engine::Transform* fire = entry.fireTransform.get();
        IBullet* created = fire != nullptr ? FetchBullet(entry.bulletPrefab.get()) : nullptr;
        if (created == nullptr) {
            continue;
        }
        const Game::GameTransform target(fire);
        created->Shoot(fire, fire->position(), M::Rotate(fire->rotation(), M::kForward), &target, fire->position(), _damage,
            _checkFunc, _damageFunc, _extra);
    }
    ReturnToPool();
}
