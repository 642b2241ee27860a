/*
 * Turns one attack into n pellets that share a single hit record and a single extra-info record.
 * Shoot fills both once, then for each pellet works out a direction and a start, fetches a pooled
 * object and launches it. Each pellet's wrapper leads later hits to OnPelletHit with that pellet's
 * own direction, so the push-back follows the pellet and not the aim.
 */
#include "hero/gun/ShotGun.h"

#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/IBullet.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/gun/ShotHitInfo.h"

namespace Gun {

namespace {
using T = Skill::BuffTmpl;
using Engine::Vector3;
namespace M = Engine::Math;
} // namespace

void ShotGun::Initialize(Engine::GameObject* gameObject) { GunBase::Initialize(gameObject); }

void ShotGun::Shoot(Game::PlayerBuffs* self, int actIndex, float damage, const Vector3& muzzlePosition,
    const Engine::Quaternion& /*muzzleRotation*/, const Game::GameTransform* target, const ShootCheckTarget& checkFunc,
    const ShootTarget& damageFunc)
{
    if (target == nullptr) {
        return;
    }
    auto value = [&](T::BuffTypeDef type) { return self != nullptr ? self->CaculateBuffValue(type, 0, actIndex) : 0; };
    const Vector3 v = target->position - muzzlePosition;
    // The height difference is dropped so that the fan lies flat even when the target stands
    // higher or lower.
    const Engine::Quaternion base = M::LookRotation(Vector3(v.x, 0.0f, v.z));

    ShotHitInfo::Ptr hit = ShotHitInfo::Ptr::Make();
    hit->damageFunc = damageFunc;
    hit->beatBackLength = beatBackDistance + static_cast<float>(value(T::Type_ShootBack));
    hit->beatBackSpeed = beatBackSpeed;
    hit->muzzleY = muzzlePosition.y;
    hit->obstacleLayer = obstacleLayer;
    // The owner handle guards the raw pointers stored below: OnPelletHit tests it before using
    // buffs or bombPrefabs.
    hit->owner = _gameObject;
    hit->buffs = self;
    hit->actIndex = actIndex;
    hit->bombPrefabs = &bombPrefabs;

    BulletExtraInfo::Ptr extra = BulletExtraInfoPool::Get();
    extra->accuracy = value(T::Type_Accuracy);

    // The buff adds whole pellets to the configured amount; a sum of zero or less fires nothing.
    const int n = bulletAmount + value(T::Type_ShootGunBullet);
    if (n <= 0 || !bullet) {
        return;
    }
    Game::GameRandom& rand = *Game::GameLogicGlobal::getInstance()->rand;
    const Vector3 e = M::EulerAngles(base);
    Engine::Transform* shooter = _shooter();
    for (int c = 0; c < n; ++c) {
        const Vector3 direction = M::Rotate(M::Euler(e.x, FanYaw(e.y, shootAngle, n, c), e.z), M::kForward);
        // The roll comes before the fetch, so the number of random draws depends on n alone and
        // not on the pool.
        const int r = rand.Range(0, 1000);
        // The roll is in thousandths of the start distance: r = 250 with a distance of 2 starts
        // the pellet 0.5 ahead.
        const Vector3 start =
            muzzlePosition + M::Normalize(direction) * static_cast<float>(r) / 1000.0f * bulletRandStartDistance;
        Engine::GameObject* go = Utility::GameObjectPool::Fetch(bullet.get());
        if (go == nullptr) {
            // A failed fetch costs only this pellet, and the rest keep their places in the fan.
            continue;
        }
        IBullet* pellet = go->GetComponent<IBullet>();
        if (pellet == nullptr) {
            Utility::GameObjectPool::Return(go);
            continue;
        }
        // Both captures are by value because hits can come after Shoot has returned and its locals
        // are gone.
        const ShootTarget wrapper = [hit, direction](Engine::GameObject* obj, float dmg, int accuracy, int style) {
            hit->OnPelletHit(obj, dmg, accuracy, style, direction);
        };
        pellet->Shoot(shooter, start, direction, target, target->position, damage, checkFunc, wrapper, extra);
    }
}

} // namespace Gun
