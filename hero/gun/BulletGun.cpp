/*
 * Turns one trigger pull into a pattern of pooled bullets. Shoot picks the template and gathers
 * the buff numbers into one extra-info and one hit-info object, which all bullets of that call are
 * given. It then chooses directions, as a ring, a single line or a fan. Each direction goes
 * through the row lambda, which may split it into parallel bullets, and FireOne launches them one
 * at a time.
 */
#include "hero/gun/BulletGun.h"

#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/IBullet.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/gun/ShotHitInfo.h"

#include <cmath>

namespace Gun {

namespace {

using T = Skill::BuffTmpl;
using Engine::Vector3;
namespace M = Engine::Math;

// Without buffs this and Param give 0, which switches off the options read through them.
int Value(Game::PlayerBuffs* self, T::BuffTypeDef type, int actIndex)
{
    return self != nullptr ? self->CaculateBuffValue(type, 0, actIndex) : 0;
}

int Param(const Game::PlayerBuffs* self, T::BuffTypeDef type)
{
    return self != nullptr ? self->CaculateBuffParam(type, 0) : 0;
}

// What the bullets of one Shoot call have in common. checkFunc points at the caller's argument, so
// a Shot must not be kept beyond that call.
struct Shot {
    Engine::GameObject* prefab;
    Engine::Transform* shooter;
    const Game::GameTransform* target;
    float damage;
    const ShootCheckTarget* checkFunc;
    ShotHitInfo::Ptr hit;
    BulletExtraInfo::Ptr extra;
};

void FireOne(const Shot& shot, const Vector3& start, const Vector3& direction)
{
    Engine::GameObject* go = Utility::GameObjectPool::Fetch(shot.prefab);
    if (go == nullptr) {
        return;
    }
    IBullet* bullet = go->GetComponent<IBullet>();
    // A template without a bullet component cannot be fired; the fetched object goes back so that
    // the pool does not lose it.
    if (bullet == nullptr) {
        Utility::GameObjectPool::Return(go);
        return;
    }
    // hit and direction are captured by copy because a bullet may strike long after this function
    // has returned.
    const ShootTarget wrapper = [hit = shot.hit, direction](Engine::GameObject* obj, float dmg, int accuracy, int style) {
        hit->OnBulletHit(obj, dmg, accuracy, style, direction);
    };
    // With no target the bullet's own start point stands in as the target position.
    const Vector3 targetPos = shot.target != nullptr ? shot.target->position : start;
    bullet->Shoot(shot.shooter, start, direction, shot.target, targetPos, shot.damage, *shot.checkFunc, wrapper, shot.extra);
}

} // namespace

void BulletGun::Initialize(Engine::GameObject* gameObject) { GunBase::Initialize(gameObject); }

Engine::GameObject* BulletGun::BulletTemplate(Game::PlayerBuffs* self) const
{
    if (!bulletReplace.empty()) {
        const int k = Param(self, T::Type_BulletReplace);
        // The buff parameter counts from 1: 2 selects bulletReplace[1], while 0 or a number beyond
        // the list falls back to the normal bullet.
        if (k >= 1 && static_cast<size_t>(k) <= bulletReplace.size()) {
            return bulletReplace[static_cast<size_t>(k - 1)].get();
        }
    }
    return bullet.get();
}

void BulletGun::Shoot(Game::PlayerBuffs* self, int actIndex, float damage, const Vector3& muzzlePosition,
    const Engine::Quaternion& muzzleRotation, const Game::GameTransform* target, const ShootCheckTarget& checkFunc,
    const ShootTarget& damageFunc)
{
    Engine::GameObject* prefab = BulletTemplate(self);
    if (prefab == nullptr) {
        return;
    }
    // Not yet of unit length when it comes from a target. The ring and single-line branches below
    // ignore it and use the muzzle rotation.
    Vector3 direction = isUseTargetDirection && target != nullptr ? target->position - muzzlePosition
                                                                  : M::Rotate(muzzleRotation, M::kForward);
    if (lockBulletY) {
        direction.y = 0.0f;
    }

    BulletExtraInfo::Ptr extra = BulletExtraInfoPool::Get();
    extra->throwAmount = Value(self, T::Type_ShootThrow, actIndex);
    if (extra->throwAmount >= 1) {
        extra->throwDamageReductionId = Param(self, T::Type_ShootThrow);
    }
    extra->reboundAmount = Value(self, T::Type_ShootRebound, actIndex);
    extra->redirectAmount = Value(self, T::Type_ShootRedirect, actIndex);
    if (extra->redirectAmount >= 1) {
        extra->redirectDamageReductionId = Param(self, T::Type_ShootRedirect);
    }
    extra->laserEnhance = Value(self, T::Type_LaserEnhance, actIndex);
    extra->boomEnhance = Value(self, T::Type_BoomEnhance, actIndex);
    extra->boomRepeatTimes = Value(self, T::Type_BoomRepeat, actIndex);
    extra->boomRepeatInterval = Param(self, T::Type_BoomRepeat);
    extra->accuracy = Value(self, T::Type_Accuracy, actIndex);

    ShotHitInfo::Ptr hit = ShotHitInfo::Ptr::Make();
    hit->damageFunc = damageFunc;
    // The buff adds to the gun's own distance: a base of 0.5 with a value of 2 gives 2.5.
    hit->beatBackLength = beatBackDistance + static_cast<float>(Value(self, T::Type_ShootBack, actIndex));
    hit->beatBackSpeed = beatBackSpeed;
    hit->muzzleY = muzzlePosition.y;
    hit->obstacleLayer = obstacleLayer;
    const Shot shot{prefab, _shooter(), target, damage, &checkFunc, std::move(hit), std::move(extra)};

    const int rowCount = Value(self, T::Type_MultShootDistance, actIndex);
    const float rowWidth = self != nullptr ? self->GetBuffParam(T::Type_MultShootDistance, 0.0f) : 0.0f;
    // The row count is a total and not an extra: 0 fires one bullet from the muzzle, 3 fires three
    // side by side.
    auto row = [&](const Vector3& dir) {
        if (rowCount <= 0) {
            FireOne(shot, muzzlePosition, dir);
            return;
        }
        const Vector3 e = M::EulerAngles(M::LookRotation(dir, M::kUp));
        // Turning the yaw by 90 degrees gives the sideways axis of a level shot, along which the
        // start points are spread.
        const Vector3 side = M::Rotate(M::Euler(e.x, e.y + 90.0f, e.z), M::kForward);
        for (int i = 0; i < rowCount; ++i) {
            FireOne(shot, muzzlePosition + side * RowOffset(rowWidth, rowCount, i), dir);
        }
    };

    if (circleZAmount > 1.0f) {
        // The radius is measured one unit ahead of the muzzle, so a circleZRadius of 1 tilts the
        // bullets by 45 degrees.
        const float a = std::atan2(circleZRadius, 1.0f) * M::kRad2Deg;
        const Vector3 e = M::EulerAngles(muzzleRotation);
        // The amount may be fractional: 2.5 gives k = 0, 1 and 2, three directions at yaw steps of
        // 144 degrees. An amount of 4 gives steps of 90.
        for (int k = 0; static_cast<float>(k) < circleZAmount; ++k) {
            row(M::Rotate(M::Euler(e.x - a, e.y + 360.0f / circleZAmount * static_cast<float>(k), e.z), M::kForward));
        }
        return;
    }
    // An amount above 0 and up to 1 means one direction straight out of the muzzle, without a fan.
    if (circleZAmount > 0.0f) {
        row(M::Rotate(muzzleRotation, M::kForward));
        return;
    }
    // Normalised after the y component was dropped, which shortens the vector: (0.6, 0.8, 0)
    // becomes (0.6, 0, 0) and then (1, 0, 0).
    direction = M::Normalize(direction);
    const int fanCount = Value(self, T::Type_MultShootAngle, actIndex);
    if (fanCount <= 0) {
        row(direction);
        return;
    }
    const float fanWidth = static_cast<float>(Param(self, T::Type_MultShootAngle));
    const Vector3 e = M::EulerAngles(M::LookRotation(direction, M::kUp));
    for (int i = 0; i < fanCount; ++i) {
        // Only the yaw differs between the directions of a fan. Each one passes through row, so a
        // fan of 3 with rows of 2 fires 6 bullets.
        row(M::Rotate(M::Euler(e.x, FanYaw(e.y, fanWidth, fanCount, i), e.z), M::kForward));
    }
}

} // namespace Gun
