#pragma once
// What every projectile's component offers its shooter: one Shoot call arms a pooled instance,
// after which the bullet moves, tests its contacts, deals hits only through the callbacks and
// goes back to its pool by itself.
#include "engine/Math.h"
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/gun/ShootTarget.h"

namespace Engine {
class Transform;
}

namespace Game {
class GameTransform;
}

class IBullet {
public:
    virtual ~IBullet() = default;

    // self: the shooter's transform, may be null. target: the aimed unit, may be null.
    // damage is in the shooter's unit (10000 = a hero's full attack); bullets only scale it.
    // extra: the shot's shared modifiers, may be empty.
    virtual void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition,
                       const Engine::Vector3& muzzleDirection, const Game::GameTransform* target,
                       const Engine::Vector3& targetPosition, float damage, const Gun::ShootCheckTarget& checkFunc,
                       const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra) = 0;
    // Ends the bullet early; only beams have anything to stop.
    virtual void StopShoot() {}
};
