#pragma once
// What the hit wrappers of one shot share: the shooter's own hit callback and the push-back
// settings read when the shot left. Each bullet's wrapper holds the record and its own
// direction, so handing wrappers to pooled bullets never allocates.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/container/PooledPtr.h"
#include "hero/gun/ShootTarget.h"

#include <vector>

namespace Game {
class PlayerBuffs;
}

namespace Gun {

class ShotHitInfo {
public:
    using Ptr = Utility::PooledPtr<ShotHitInfo>;

    ShootTarget damageFunc;
    // Push-back length (0 or less: none) and the speed handed to the enemy side.
    float beatBackLength = 0.0f;
    float beatBackSpeed = 15.0f;
    float muzzleY = 0.0f;
    int obstacleLayer = 0;
    // Pellet extras, used only while the hero's object still exists.
    Engine::Ref<Engine::GameObject> owner;
    Game::PlayerBuffs* buffs = nullptr;
    int actIndex = 0;
    const std::vector<Engine::Ref<Engine::GameObject>>* bombPrefabs = nullptr;

    // A bullet's hit: pushed back along its flat direction.
    void OnBulletHit(Engine::GameObject* target, float damage, int accuracy, int style, const Engine::Vector3& direction) const;
    // A pellet's hit: pushed back along its own direction, damage triggers and blast visuals.
    void OnPelletHit(Engine::GameObject* target, float damage, int accuracy, int style, const Engine::Vector3& direction) const;

private:
    // Sets the push-back for the damage call about to happen; force direction of unit length.
    void _setBeatBack(const Engine::GameObject* target, const Engine::Vector3& forceDirection) const;
};

} // namespace Gun
