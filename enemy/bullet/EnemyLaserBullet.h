#pragma once
// An instant laser: a straight beam that bounces off obstacles a few times, drawn as pooled beam
// pieces that flash for a moment, damaging what the shooter's check accepts along every leg.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"
#include "hero/bullet/IBullet.h"

#include <array>
#include <vector>

class EnemyLaserBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(EnemyLaserBullet, Engine::Component, "EnemyLaserBullet")
    QV_FIELDS(obstacleLayer, displayDuration, laserTile)

public:
    // A shot has rebounds + 1 pieces.
    static constexpr int MaxTileCount = 4;
    static constexpr float kMaxLegLength = 200.0f;

    int obstacleLayer = 0;
    float displayDuration = 0.5f;
    Engine::Ref<Engine::GameObject> laserTile;

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

    // Pieces of the shot now shown.
    int tileCount() const;
    Engine::GameObject* tile(int i) const { return i >= 0 && i < MaxTileCount ? _tiles[static_cast<size_t>(i)].get() : nullptr; }

    void Awake() override;

private:
    void _finish();

    std::array<Engine::RaycastHit, 128> _targets{};
    std::array<Engine::Ref<Engine::GameObject>, MaxTileCount> _tiles{};
    // The shot's path, kept from shot to shot.
    std::vector<Engine::Vector3> _points;
};
