/*
 * Flies the bullet along _arc frame by frame and does all its work at the landing, with no
 * collision handling on the way. Shoot resets what an earlier flight left in the object, and
 * Update advances the arc until the fraction passes 1, then runs _doBoom once under the _hasBoom
 * guard. _doBoom shows the effect, gives back the marker, deals damage at once or through a Dot,
 * and may fire a further bullet. _extra is released only afterwards, because both the damage and
 * the further bullet use it.
 */
#include "hero/bullet/SpiderBullet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/core/QvMain.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GoPoolService.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bomb/BoomReturn.h"
#include "hero/bullet/BulletRules.h"
#include "hero/bulleteffect/Dot.h"

#include <cmath>

using Game::BulletRules;

QV_REGISTER_TYPE(SpiderBullet)

void SpiderBullet::Awake()
{
    if (const Engine::GameObject* effect = boomEffect.get()) {
        // This class fetches the effect but does not give it back itself, so an effect without
        // BoomReturn ends the game here, before either pool is registered.
        if (effect->GetComponent<BoomReturn>() == nullptr) {
            QV::QvMain::QuitGame("Bullet:" + effect->name() + " must has BoomReturn Component");
            return;
        }
    }
    QV::GoPoolService& pools = QV::QvMain::Get<QV::GoPoolService>();
    if (const Engine::GameObject* effect = boomEffect.get()) {
        pools.AddPool(effect, 50, QV::OnLoadType::RemoveOnload, true);
    }
    if (const Engine::GameObject* warn = targetWarnPrefab.get()) {
        pools.AddPool(warn, 1, QV::OnLoadType::RemoveOnload, true);
    }
}

void SpiderBullet::Shoot(Engine::Transform*, const Engine::Vector3& muzzlePosition, const Engine::Vector3&,
    const Game::GameTransform*, const Engine::Vector3& targetPosition, float damage,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    transform()->SetPosition(muzzlePosition);
    _hasBoom = false;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _extra = extra;
    _damage = damage;
    _arc.Start(muzzlePosition, targetPosition, FlyHeight, BulletRules::RealSpeed(speed, speedGlobalValueKey));
    _arc.PlaceMarker(targetWarnPrefab.get(), targetPosition, targetWarnScale);
}

void SpiderBullet::Update()
{
    if (_hasBoom) {
        return;
    }
    const float t = _arc.Advance(Engine::Time::deltaTime());
    // A fraction of exactly 1 still places the bullet on the target, and the blast follows a frame
    // later. NaN, from endless speed times a zero frame time, fails this test and so counts as
    // landed.
    if (t <= 1.0f) {
        transform()->SetPosition(_arc.PointAt(t));
        return;
    }
    _hasBoom = true;
    _doBoom();
    _extra.Reset();
    BulletRules::ReturnToPool(gameObject());
}

void SpiderBullet::_doBoom()
{
    const Engine::Vector3 p = transform()->position();
    Engine::GameObject* effect = nullptr;
    if (const Engine::GameObject* prefab = boomEffect.get()) {
        effect = Utility::GameObjectPool::Fetch(prefab);
        if (effect != nullptr) {
            effect->transform()->SetPosition(p);
        }
    }
    _arc.ReturnMarker();
    // Once the effect has been fetched, a positive dotCount rules out the instant blast. If no
    // effect could be fetched, the blast below is used instead, provided boomRadius is above 0.
    if (dotCount > 0 && effect != nullptr) {
        if (Dot* dot = effect->GetComponent<Dot>()) {
            dot->StartDot(dotCount, dotInterval, _damage, dotIntervalKey, boomRadius, _checkFunc, _damageFunc, _extra);
        }
    } else if (boomRadius > 0.0f) {
        const int count = Engine::Physics::OverlapSphereNonAlloc(p, boomRadius, _enemies, Engine::Physics::kAllLayers);
        if (count == 0) {
            return; // nothing at all around: no release either
        }
        const int accuracy = _extra ? _extra->accuracy : 0;
        const int style = _extra ? _extra->style : 0;
        for (int i = 0; i < count; ++i) {
            const Engine::Collider* collider = _enemies[static_cast<size_t>(i)];
            if (!Engine::IsAlive(collider) || !Engine::IsAlive(collider->gameObject())) {
                continue;
            }
            Engine::GameObject* unit = collider->gameObject();
            if (!_checkFunc || !_checkFunc(unit)) {
                continue;
            }
            const Engine::Vector3 to = collider->transform()->position() - p;
            const float len = Engine::Math::Magnitude(to);
            // Units behind an obstacle are spared. One exactly at the centre gives no direction to
            // cast along and is hit.
            if (len > 0.0f && Engine::Physics::Raycast(p, to, len, obstacleLayer)) {
                continue;
            }
            if (_damageFunc) {
                _damageFunc(unit, _damage, accuracy, style);
            }
        }
    }
    // Reached after lingering damage, with a radius of 0 or less, or when the sphere touched
    // anything, even if no unit was accepted.
    if (Engine::GameObject* releasedPrefab = boomCreateBullet.get()) {
        Engine::GameObject* released = Utility::GameObjectPool::Fetch(releasedPrefab);
        if (released == nullptr) {
            return;
        }
        if (IBullet* bullet = released->GetComponent<IBullet>()) {
            // This lives on the stack, so its address is good only during the Shoot call. Muzzle
            // and aimed point are both p, which starts the new bullet where this one landed.
            const Game::GameTransform aim(transform());
            bullet->Shoot(transform(), p, transform()->forward(), &aim, p, _damage, _checkFunc, _damageFunc, _extra);
        }
    }
}
