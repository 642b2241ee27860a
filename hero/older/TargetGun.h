#pragma once
// An older gun that turns its hero to the nearest attackable enemy in range and shoots at it,
// with a bullet kept under the muzzle or one taken from the pool for each shot.
#include "hero/older/BaseGun.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <array>

class IBullet;

namespace Engine {
class Collider;
} // namespace Engine

class TargetGun : public BaseGun {
    QV_COMPONENT(TargetGun, BaseGun, "TargetGun")

public:
    float shootRange = 0.0f;
    Engine::Ref<Engine::Transform> muzzle;
    Engine::Ref<Engine::Transform> player;
    int enemyLayer = 0;
    // bullet is a template to take from the pool, not a bullet already in the scene.
    bool isPrefab = false;
    Engine::Ref<Engine::GameObject> bullet;
    float damage = 0.0f;
    Engine::Ref<Engine::GameObject> shellCasePrefab;
    Engine::Ref<Engine::Transform> shellCaseTransform;
    QV_FIELDS(shootRange, muzzle, player, enemyLayer, isPrefab, bullet, damage, shellCasePrefab, shellCaseTransform)

    void Start() override;
    void OnDisable() override;

    void Shoot() override;
    void StopShoot() override;
    // The nearest attackable enemy within shootRange of the player, or null.
    Engine::GameObject* NearestEnemy();

private:
    std::array<Engine::Collider*, 64> _enemies{};
    IBullet* _bullet = nullptr;
    // What _bullet lives on: a pooled bullet may go back and be destroyed.
    Engine::Ref<Engine::GameObject> _bulletObject;
    IBullet* _liveBullet() const;
};
