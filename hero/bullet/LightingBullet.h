#pragma once
// A lightning bolt: hits the aimed unit once when shot (whatever the shoot check says), then draws
// a jagged line from the shooter's muzzle to that unit for a short time. A bolt whose shooter is
// gone ends.
#include "engine/Component.h"
#include "engine/fx/LineRenderer.h"
#include "hero/bullet/IBullet.h"

#include <vector>

class LightingBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(LightingBullet, Engine::Component, "LightingBullet")

public:
    float offset = 0.5f;
    float duration = 0.25f;
    // Created (not pooled) at the target.
    std::vector<Engine::Ref<Engine::GameObject>> bombPrefabs;
    QV_FIELDS(offset, duration, bombPrefabs)

    // self and a target with a live transform are required; without them the bolt ends at once.
    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;
    // Stops drawing; the bolt goes back to the pool in its next frame.
    void StopShoot() override;

    void Awake() override;
    void Update() override;

    bool hasFire() const { return _hasFire; }

private:
    void _draw();
    void _finish();

    Engine::Ref<Engine::LineRenderer> _line;
    Engine::Ref<Engine::Transform> _self;
    Engine::Vector3 _startPosition{0.0f};
    Engine::Ref<Engine::Transform> _end;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    BulletExtraInfo::Ptr _extra;
    float _damage = 0.0f;
    bool _hasFire = false;
    float _fireTime = 0.0f;
    bool _inFlight = false;
    // Kept from frame to frame so that drawing does not allocate.
    std::vector<Engine::Vector3> _points;
};
