/*
 * Each shot fetches a bullet from the pool, starts it with the callbacks from OldGunShot and
 * remembers it, so that StopShoot can stop the latest one.
 */
#include "hero/older/NoTargetGun.h"

#include "engine/Resources.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/bullet/IBullet.h"
#include "hero/older/OldGunShot.h"

QV_REGISTER_TYPE(NoTargetGun)

void NoTargetGun::Shoot()
{
    const Engine::Transform* mz = muzzle.get();
    if (mz == nullptr) {
        return;
    }
    Engine::GameObject* made = Utility::GameObjectPool::Fetch(bulletPrefab.get());
    _bullet = made != nullptr ? made->GetComponent<IBullet>() : nullptr;
    _bulletObject = made;
    if (_bullet == nullptr) {
        // An object without a bullet component goes straight back, or it would stay out of the
        // pool.
        if (made != nullptr) {
            Utility::GameObjectPool::Return(made);
        }
        return;
    }
    Engine::Transform* self = player.get();
    _bullet->Shoot(self, mz->position(), mz->forward(), nullptr, Engine::Vector3(0.0f), damage, OldGunShot::EnemyCheck(),
        OldGunShot::EnemyHit(self != nullptr ? self->gameObject() : nullptr), {});
}

void NoTargetGun::StopShoot()
{
    BaseGun::StopShoot();
    // _bullet is a bare pointer, so the reference to its object tells whether it may still be
    // used.
    if (_bullet != nullptr && _bulletObject) {
        _bullet->StopShoot();
    }
}
