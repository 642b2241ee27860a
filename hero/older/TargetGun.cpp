/*
 * Finds the nearest attackable enemy, turns the hero to it and starts a bullet toward it. In one
 * mode the same scene bullet, fixed under the muzzle, is started again for every shot; in the
 * other each shot fetches a new one from the pool. Both modes keep the current bullet with its
 * object, and _liveBullet gives it out only while that object exists.
 */
#include "hero/older/TargetGun.h"

#include "enemy/registry/EnemyController.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/IBullet.h"
#include "hero/older/OldGunShot.h"

#include <span>

QV_REGISTER_TYPE(TargetGun)

IBullet* TargetGun::_liveBullet() const { return _bulletObject ? _bullet : nullptr; }

void TargetGun::Start()
{
    if (isPrefab) {
        return;
    }
    if (Engine::GameObject* obj = bullet.get()) {
        _bullet = obj->GetComponent<IBullet>();
        _bulletObject = obj;
        if (Engine::Transform* mz = muzzle.get()) {
            obj->transform()->SetParent(mz);
        }
    }
}

void TargetGun::OnDisable()
{
    // Only the kept bullet is stopped here; a pooled one already shot is left to itself.
    if (!isPrefab) {
        if (IBullet* b = _liveBullet()) {
            b->StopShoot();
        }
    }
}

Engine::GameObject* TargetGun::NearestEnemy()
{
    const Engine::Transform* self = player.get();
    const EnemyController* registry = EnemyController::getInstance();
    if (self == nullptr || registry == nullptr) {
        return nullptr;
    }
    const Engine::Vector3 at = self->position();
    const int n = Engine::Physics::OverlapSphereNonAlloc(at, shootRange, std::span(_enemies), enemyLayer);
    // The sphere finds colliders, but distance is measured to the object's position, which may lie
    // outside shootRange. The extra 16 leaves room for that: with a range of 10 the limit is 116,
    // about 10.8 units.
    float best = 16.0f + shootRange * shootRange;
    Engine::GameObject* nearest = nullptr;
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* enemy = _enemies[static_cast<size_t>(i)]->gameObject();
        if (!registry->IsEnemyCanAttack(enemy)) {
            continue;
        }
        const Engine::Vector3 d = enemy->transform()->position() - at;
        const float sq = Engine::Math::Dot(d, d);
        if (sq < best) {
            best = sq;
            nearest = enemy;
        }
    }
    return nearest;
}

void TargetGun::Shoot()
{
    Engine::GameObject* nearest = NearestEnemy();
    Engine::Transform* self = player.get();
    const Engine::Transform* mz = muzzle.get();
    // With no target the shot is skipped, and BaseGun still waits a full interval before the next
    // try.
    if (nearest == nullptr || self == nullptr || mz == nullptr) {
        return;
    }
    const Game::GameTransform target(nearest->transform());
    // Turned before the muzzle is read below, so a muzzle under the hero already has its new
    // position and direction.
    self->LookAt(target.position);
    if (isPrefab) {
        // Cleared first, so that after a failed fetch StopShoot does not reach the bullet of an
        // earlier shot.
        _bullet = nullptr;
        _bulletObject = nullptr;
        Engine::GameObject* made = Utility::GameObjectPool::Fetch(bullet.get());
        if (made == nullptr) {
            return;
        }
        _bullet = made->GetComponent<IBullet>();
        _bulletObject = made;
        if (_bullet == nullptr) {
            Utility::GameObjectPool::Return(made);
            _bulletObject = nullptr;
        }
    }
    if (IBullet* b = _liveBullet()) {
        b->Shoot(self, mz->position(), mz->forward(), &target, target.position, damage, OldGunShot::EnemyCheck(),
            OldGunShot::EnemyHit(self->gameObject()), {});
    }
    if (const Engine::GameObject* shell = shellCasePrefab.get()) {
        const Engine::Transform* at = shellCaseTransform.get();
        Engine::Instantiate(shell, at != nullptr ? at->position() : mz->position(), Engine::Math::Identity());
    }
}

void TargetGun::StopShoot()
{
    BaseGun::StopShoot();
    // With pooled bullets this reaches only the latest one.
    if (IBullet* b = _liveBullet()) {
        b->StopShoot();
    }
}
