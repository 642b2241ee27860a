/*
 * Launch stores the shot's callbacks and modifiers and starts a countdown. Each physics step then
 * either moves the bullet or, once time is up, blasts; a trigger contact can blast earlier. Both
 * ways end in _doBoom, which passes the stored shot on to the blast and gives the bullet back to
 * its pool.
 */
#include "hero/bullet/BoomBullet.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "hero/bullet/BulletRules.h"
#include "hero/bulleteffect/BulletEffect.h"

namespace Game {

QV_REGISTER_TYPE(BoomBullet)

void BoomBullet::Shoot(Engine::Transform*, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, const GameTransform*, const Engine::Vector3&, float damage,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    _shootDirection = Engine::Math::Normalize(muzzleDirection);
    transform()->SetPositionAndRotation(muzzlePosition, Engine::Math::LookRotation(muzzleDirection));
    _damage = damage;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _extra = extra;
    _shootRealSpeed = BulletRules::RealSpeed(speed, speedGlobalValueKey);
    _leftDurationTime = maxDurationTime;
}

void BoomBullet::FixedUpdate()
{
    const float dt = Engine::Time::fixedDeltaTime();
    _leftDurationTime -= dt;
    if (_leftDurationTime <= 0.0f) {
        _doBoom();
        return;
    }
    _doFly(dt);
}

void BoomBullet::_doFly(float deltaTime)
{
    transform()->Translate(_shootDirection * _shootRealSpeed * deltaTime, true);
}

void BoomBullet::OnTriggerEnter(Engine::Collider* other)
{
    // Ignores contacts reported while the bullet is inactive, such as after it has gone back to
    // the pool.
    if (!gameObject()->activeInHierarchy() || !Engine::IsAlive(other)) {
        return;
    }
    Engine::GameObject* obj = other->gameObject();
    if ((Engine::IsAlive(obj) && _checkFunc && _checkFunc(obj)) || BulletRules::InLayerMask(obj, obstacleLayer)) {
        _doBoom();
    }
}

void BoomBullet::_doBoom()
{
    // Without a prefab there is no blast, but the bullet still ends. The record is let go only
    // after the blast has received it.
    if (const Engine::GameObject* prefab = boomPrefab.get()) {
        BulletEffect::DoEffect(prefab, transform()->position(), transform()->rotation(), _damage, _checkFunc,
            _damageFunc, _extra);
    }
    _extra.Reset();
    BulletRules::ReturnToPool(gameObject());
}

} // namespace Game
