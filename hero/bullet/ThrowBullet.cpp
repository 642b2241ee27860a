/*
 * Flies a lobbed bullet that can end in two ways. Landing or touching an acceptable unit runs
 * _doBoom, which blasts and releases further bullets, while touching an obstacle shows just the
 * obstacle bursts. Both ways finish in _end, which drops the modifiers and pools the object.
 * _hasBoom stops Update and OnTriggerEnter from acting again until the next Shoot clears it.
 */
#include "hero/bullet/ThrowBullet.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/BulletRules.h"
#include "hero/bulleteffect/BulletEffect.h"

#include <cmath>

using Game::BulletRules;

QV_REGISTER_TYPE(ThrowBullet)

void ThrowBullet::Awake() { BulletRules::RegisterHitEffects(bombPrefabs); }

void ThrowBullet::Shoot(Engine::Transform*, const Engine::Vector3& muzzlePosition, const Engine::Vector3&,
    const Game::GameTransform*, const Engine::Vector3& targetPosition, float damage,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    transform()->SetPosition(muzzlePosition);
    _hasBoom = false;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _extra = extra;
    _damage = damage;
    // Aimed at its own muzzle the speed is endless: it lands in the first frame.
    _arc.Start(muzzlePosition, targetPosition, FlyHeight, speed);
    _arc.PlaceMarker(targetWarnPrefab.get(), targetPosition, targetWarnScale);
}

void ThrowBullet::Update()
{
    if (_hasBoom) {
        return;
    }
    const float t = _arc.Advance(Engine::Time::deltaTime());
    // Endless speed times a frame time of 0 is NaN, which fails every ordered comparison, so it
    // needs its own test to count as landed.
    if (t >= 1.0f || std::isnan(t)) {
        _doBoom();
        _end();
        return;
    }
    const Engine::Vector3 p = _arc.PointAt(t);
    const Engine::Vector3 here = transform()->position();
    // The nose follows the step just flown; a step of zero length has no direction, so the old
    // rotation stays.
    if (Engine::Math::SqrMagnitude(p - here) > 0.0f) {
        transform()->SetRotation(Engine::Math::LookRotation(p - here));
    }
    transform()->SetPosition(p);
}

void ThrowBullet::OnTriggerEnter(Engine::Collider* other)
{
    if (_hasBoom || !gameObject()->activeInHierarchy() || !Engine::IsAlive(other)) {
        return;
    }
    Engine::GameObject* obj = other->gameObject();
    if (!skipTarget && Engine::IsAlive(obj) && _checkFunc && _checkFunc(obj)) {
        // The damage may destroy the unit, so the hit effects are shown only if this reference
        // still finds it.
        const Engine::Ref<Engine::GameObject> hit(obj);
        if (_damage > 0.0f && _damageFunc) {
            _damageFunc(obj, _damage, _extra ? _extra->accuracy : 0, _extra ? _extra->style : 0);
        }
        if (Engine::GameObject* alive = hit.get()) {
            BulletRules::ShowHitEffects(bombPrefabs, alive, transform()->position());
        }
        _doBoom();
        _end();
        return;
    }
    if (BulletRules::InLayerMask(obj, obstacleLayer)) {
        BulletRules::ObstacleBursts(obstacleBombPrefabs, transform()->position());
        // _doBoom normally gives the marker back; this path skips it and has to do so itself.
        _arc.ReturnMarker();
        _end();
    }
}

void ThrowBullet::_doBoom()
{
    // Set before any effect or callback runs, so that a contact arriving during the blast is
    // ignored.
    _hasBoom = true;
    _arc.ReturnMarker();
    if (const Engine::GameObject* prefab = boomPrefab.get()) {
        BulletEffect::DoEffect(prefab, transform()->position(), transform()->rotation(), _damage, _checkFunc,
            _damageFunc, _extra);
    }
    boomCreateEffect.Play();
    // Takes the bullet's own rotation out of a fire direction. For a fire point that turns with
    // the bullet, the result is the same whichever way the bullet faced when it burst.
    const Engine::Quaternion undo = Engine::Math::Inverse(transform()->rotation());
    for (const GroundCreateBullet& entry : boomCreateBullet) {
        Engine::Transform* fire = entry.fireTransform.get();
        if (fire == nullptr) {
            continue;
        }
        Engine::Vector3 pos = fire->position();
        Engine::Vector3 dir = entry.reverseBulletRotation ? Engine::Math::Rotate(undo, fire->forward()) : fire->forward();
        // Without a posCaculate the released bullet is aimed at its own starting point.
        Engine::Vector3 aimAt = pos;
        if (EnemyBossSkillBullet::BulletCaculate* adjust = entry.posCaculate.get()) {
            adjust->DoCaculate(pos, dir, fire, aimAt);
        }
        Engine::GameObject* released = Utility::GameObjectPool::Fetch(entry.bulletPrefab.get());
        if (released == nullptr) {
            continue;
        }
        if (IBullet* bullet = released->GetComponent<IBullet>()) {
            // Valid only during the Shoot call below. The damage is scaled for each entry: 40 with
            // a damageRatio of 0.5 releases a bullet of 20.
            const Game::GameTransform aim(fire);
            // Released bullets carry no shot modifiers.
            bullet->Shoot(fire, pos, dir, &aim, aimAt, _damage * entry.damageRatio, _checkFunc, _damageFunc, nullptr);
        }
    }
}

// Sets _hasBoom as well, because the obstacle path comes here without passing through _doBoom.
void ThrowBullet::_end()
{
    _hasBoom = true;
    _extra.Reset();
    BulletRules::ReturnToPool(gameObject());
}
