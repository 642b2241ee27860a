#pragma once
// What a shooting attack action asks of its gun: find a target, and turn one attack into bullets.
#include "engine/Math.h"
#include "framework/runtime/GameTransform.h"
#include "hero/gun/ShootTarget.h"

#include <optional>

namespace Game {
class PlayerBuffs;
}

namespace Gun {

class IGunBase {
public:
    virtual ~IGunBase() = default;

    // target in: the action's current target; out: the one found, or none.
    virtual bool IsCanShoot(Game::PlayerBuffs* self, int actIndex, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const ShootCheckTarget& checkFunc,
        std::optional<Game::GameTransform>& target) = 0;
    virtual void Shoot(Game::PlayerBuffs* self, int actIndex, float damage, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const Game::GameTransform* target, const ShootCheckTarget& checkFunc,
        const ShootTarget& damageFunc) = 0;
};

} // namespace Gun
