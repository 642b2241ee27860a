#pragma once
// A straight beam of fixed length from the muzzle, stopped by obstacles: all its damage is dealt
// when it is shot (every acceptable unit inside its width, and always the aimed unit), after which
// its line grows, holds and fades while following the shooter's muzzle. A beam whose shooter is
// gone stops.
#include "engine/Component.h"
#include "engine/fx/LineRenderer.h"
#include "hero/bullet/IBullet.h"

#include <array>
#include <vector>

class LaserBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(LaserBullet, Engine::Component, "LaserBullet")

public:
    Engine::Ref<Engine::LineRenderer> lineInner;
    Engine::Ref<Engine::LineRenderer> lineOuter;
    float innerWidth = 0.2f;
    float outerWidth = 0.5f;
    float lineLength = 10.0f;
    float appearTime = 1.0f;
    float durationTime = 0.5f;
    float disappearTime = 1.0f;
    int targetLayer = 0;
    int obstacleLayer = 0;
    std::vector<Engine::Ref<Engine::GameObject>> bombPrefabs;
    QV_FIELDS(lineInner, lineOuter, innerWidth, outerWidth, lineLength, appearTime, durationTime, disappearTime,
        targetLayer, obstacleLayer, bombPrefabs)

    // self (the shooter) is required; without it the beam ends at once.
    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;
    // Forgets the shooter and goes back to the pool.
    void StopShoot() override;

    void Awake() override;
    void Update() override;

    float currentInnerWidth() const { return _innerWidth; }
    float currentOuterWidth() const { return _outerWidth; }

private:
    // The far end of a beam from start along d: its full length, or just past the first obstacle.
    Engine::Vector3 _beamEnd(const Engine::Vector3& start, const Engine::Vector3& d) const;
    void _hit(Engine::GameObject* unit, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra) const;
    void _setWidths(float inner, float outer) const;
    void _draw() const;

    Engine::Ref<Engine::Transform> _self;
    Engine::Quaternion _selfRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 _selfDelta{0.0f};
    Engine::Vector3 _targetPosition{0.0f};
    float _damage = 0.0f;
    float _timeTick = 0.0f;
    std::vector<Engine::Vector3> _linePositions;
    std::array<Engine::Collider*, 256> _temps{};
    float _innerWidth = 0.2f;
    float _outerWidth = 0.5f;
    bool _inFlight = false;
};
