/*
 * Fires one bullet at the given target and, when the fan buff's value n is above zero, up to n - 1
 * more at other enemies. Shoot first sweeps a capsule along the muzzle direction and keeps the
 * visible candidates, then draws from them at random. Each bullet goes through _fireOne with the
 * same start, direction and damage; only the target differs.
 */
#include "hero/gun/ShotBulletGun.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/bullet/IBullet.h"
#include "hero/buff/PlayerBuffs.h"

#include <algorithm>
#include <cmath>

namespace Gun {

namespace {
using T = Skill::BuffTmpl;
using Engine::Vector3;
namespace M = Engine::Math;
} // namespace

void ShotBulletGun::Initialize(Engine::GameObject* gameObject)
{
    GunBase::Initialize(gameObject);
    // There can be no more candidates than slots in _temps, so this reserve covers the largest
    // sweep.
    _candidates.reserve(_temps.size());
}

void ShotBulletGun::_fireOne(const Vector3& muzzlePosition, const Vector3& forward, const Game::GameTransform* target,
    float damage, const ShootCheckTarget& checkFunc, const ShootTarget& damageFunc) const
{
    if (!bullet) {
        return;
    }
    Engine::GameObject* go = Utility::GameObjectPool::Fetch(bullet.get());
    if (go == nullptr) {
        return;
    }
    IBullet* one = go->GetComponent<IBullet>();
    if (one == nullptr) {
        // A pooled object without a bullet component cannot fly, so it goes straight back instead
        // of being lost to the pool.
        Utility::GameObjectPool::Return(go);
        return;
    }
    // With no target the aim position falls back to the muzzle itself.
    const Vector3 targetPos = target != nullptr ? target->position : muzzlePosition;
    one->Shoot(_shooter(), muzzlePosition, forward, target, targetPos, damage, checkFunc, damageFunc, nullptr);
}

void ShotBulletGun::Shoot(Game::PlayerBuffs* self, int actIndex, float damage, const Vector3& muzzlePosition,
    const Engine::Quaternion& muzzleRotation, const Game::GameTransform* target, const ShootCheckTarget& checkFunc,
    const ShootTarget& damageFunc)
{
    const float range = GetShootRange(self, actIndex);
    const int n = self != nullptr ? self->CaculateBuffValue(T::Type_MultShootAngle, 0, actIndex) : 0;
    const Vector3 forward = M::Rotate(muzzleRotation, M::kForward);
    if (n <= 0) {
        _fireOne(muzzlePosition, forward, target, damage, checkFunc, damageFunc);
        return;
    }
    // self cannot be null here, because a null self gives n = 0 and has already returned.
    const float w = static_cast<float>(self->CaculateBuffParam(T::Type_MultShootAngle, 0));
    // The radius is the range times the sine of half the angle w: range 10 and w = 60 give 10 *
    // sin(30 degrees) = 5.
    const int count = Engine::Physics::OverlapCapsuleNonAlloc(muzzlePosition, muzzlePosition + forward * range,
        range * std::sin(w / 360.0f * M::kPi), _temps, shootLayer);
    const Engine::Transform* targetTrans = target != nullptr ? target->realTransform.get() : nullptr;
    const Engine::Transform* hero = _shooter();
    _candidates.clear();
    for (int i = 0; i < count && hero != nullptr; ++i) {
        Engine::Collider* col = _temps[static_cast<size_t>(i)];
        Engine::Transform* trans = col->transform();
        // The main target is left out because the first bullet already goes to it.
        if (trans == targetTrans || (checkFunc && !checkFunc(col->gameObject()))) {
            continue;
        }
        const Vector3 h = hero->position();
        const Vector3 p = trans->position();
        const float dist = M::Distance(p, h);
        const Vector3 dir = M::Normalize(Vector3(p.x - h.x, 0.0f, p.z - h.z));
        Engine::RaycastHit hit;
        // The ray runs the full range, so an obstacle behind the candidate also registers; only
        // one nearer than the candidate blocks it.
        if (Engine::Physics::Raycast(h, dir, hit, range, obstacleLayer) && hit.distance < dist) {
            continue;
        }
        _candidates.push_back(trans);
    }

    _fireOne(muzzlePosition, forward, target, damage, checkFunc, damageFunc);
    // n includes the main bullet, so n = 3 adds at most two, fewer if candidates run out. Each
    // pick is erased so that its entry is not drawn again.
    for (int k = 1; k < n && !_candidates.empty(); ++k) {
        const int size = static_cast<int>(_candidates.size());
        // The min keeps the index valid if the random value is exactly 1, where the floor would
        // equal size.
        const int index = std::min(size - 1, static_cast<int>(std::floor(Engine::Random::value() * static_cast<float>(size))));
        Engine::Transform* picked = _candidates[static_cast<size_t>(index)];
        _candidates.erase(_candidates.begin() + index);
        const Game::GameTransform snapshot(picked);
        _fireOne(muzzlePosition, forward, &snapshot, damage, checkFunc, damageFunc);
    }
}

} // namespace Gun
