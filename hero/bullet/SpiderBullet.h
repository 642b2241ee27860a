#pragma once
// A bullet lobbed to an aimed ground point that always flies the whole arc. There it damages
// every acceptable unit it can see within its radius, or leaves lingering damage instead, and
// releases one further bullet. It moves once per frame on scaled frame time.
#include "engine/Component.h"
#include "hero/bullet/IBullet.h"
#include "hero/bullet/LobArc.h"

#include <array>

class SpiderBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(SpiderBullet, Engine::Component, "SpiderBullet")

public:
    float speed = 0.0f;
    int speedGlobalValueKey = 0;
    float boomRadius = 0.0f;
    int obstacleLayer = 0;
    Engine::Ref<Engine::GameObject> targetWarnPrefab;
    float targetWarnScale = 1.0f;
    // 0 or less: an immediate blast instead of lingering damage.
    int dotCount = 0;
    float dotInterval = 0.0f;
    int dotIntervalKey = 0;
    // Must carry a BoomReturn, and a Dot when dotCount is above 0.
    Engine::Ref<Engine::GameObject> boomEffect;
    Engine::Ref<Engine::GameObject> boomCreateBullet;
    float FlyHeight = 4.0f;
    QV_FIELDS(speed, speedGlobalValueKey, boomRadius, obstacleLayer, targetWarnPrefab, targetWarnScale, dotCount,
        dotInterval, dotIntervalKey, boomEffect, boomCreateBullet, FlyHeight)

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

    void Awake() override;
    void Update() override;

    Engine::GameObject* targetWarn() const { return _arc.marker(); }

private:
    void _doBoom();

    std::array<Engine::Collider*, 128> _enemies{};
    Game::LobArc _arc;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    BulletExtraInfo::Ptr _extra;
    float _damage = 0.0f;
    bool _hasBoom = false;
};
